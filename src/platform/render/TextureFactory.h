#pragma once
// Generated textures: all the game's art is made here or from primitives, none is drawn.
#include "platform/render/TextureData.h"

#include <cstdint>

namespace engine {

class TextureFactory {
public:
    static TextureData Solid(glm::vec4 color, int size = 4);
    static TextureData Checker(int size, int cells, glm::vec4 a, glm::vec4 b);
    // Top colour at row 0 fading to the bottom colour.
    static TextureData VerticalGradient(int width, int height, glm::vec4 top, glm::vec4 bottom);
    // Smooth value noise between two colours; the same seed gives the same picture.
    static TextureData Noise(int size, int cellsAcross, uint32_t seed, glm::vec4 a, glm::vec4 b);
    // White rounded rectangle with anti-aliased edges on a transparent ground (UI panels).
    static TextureData RoundedRect(int width, int height, float radius);
    // White disc fading to transparent at the rim (particles, glows).
    static TextureData SoftCircle(int size, float hardness = 0.5f);
    // White `points`-pointed star on a transparent ground, its inner corners at
    // innerRatio of the outer radius, one point straight up (reward stars).
    static TextureData Star(int size, int points = 5, float innerRatio = 0.45f);
    // White ring of the given thickness (a share of the radius) with soft edges.
    static TextureData Ring(int size, float thickness);
    // White slice of a disc, `degrees` wide and centred on straight up, on a
    // transparent ground, anti-aliased (the segments of a wheel).
    static TextureData Wedge(int size, float degrees);
    // A water drop: a light disc with a darker rim and a glint, on a transparent ground.
    static TextureData Droplet(int size);
    // The aim marker: a white ring and four ticks in a dark outline, on a transparent ground.
    static TextureData Crosshair(int size);
    // Tile of lane stripes for scrolling roads: `stripes` light bands across the height.
    static TextureData Stripes(int size, int stripes, glm::vec4 a, glm::vec4 b);
};

}  // namespace engine
