#pragma once
// What the UI draws this frame, back to front, for the renderer. Positions
// and sizes are screen pixels with the origin at the bottom left, y up; each
// item is a rectangle of `size` centred on `center`, turned by `rotation`
// radians counter-clockwise about its centre. Colours already include
// button tints and group alpha.
#include "platform/math/Color.h"
#include "platform/ui/TextAlign.h"

#include <glm/glm.hpp>

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct UiQuad {
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float rotation = 0.0f;
    Color color;
    float cornerRadius = 0.0f;  // pixels, at most half the shorter side
    std::string texture;        // empty: plain colour
    glm::vec2 uvMin{0.0f};      // the texture's part shown (partial fills)
    glm::vec2 uvMax{1.0f};
};

struct UiTextRun {
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};
    float rotation = 0.0f;
    std::string text;
    std::string font;
    float fontSize = 0.0f;  // pixels
    Color color;
    TextAlign alignment = TextAlign::UpperLeft;
    Color outlineColor;
    float outlineWidth = 0.0f;   // pixels; 0 none
    Color shadowColor;
    glm::vec2 shadowOffset{0.0f};  // pixels, y up; (0, 0) none
};

using UiDrawItem = std::variant<UiQuad, UiTextRun>;

struct UiDrawList {
    std::vector<UiDrawItem> items;
    void Clear() { items.clear(); }
};

}  // namespace engine
