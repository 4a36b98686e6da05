#pragma once
// The layout pass: places every root canvas over the screen, lays out its
// tree of LayoutRects, and lists the graphics in draw order (canvases by
// sortOrder, then depth first in sibling order) with what their groups say,
// and the buttons and particle effects met on the way.
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Button;
class Canvas;
class Graphic;
class ParticleEffect;
class Trail;
class LayoutRect;
class Scene;
class Transform;

// Pointers in these lists are valid during the pass that made them.
struct UiElement {
    Graphic* graphic;
    LayoutRect* rect;    // null: the graphic has no rectangle and neither draws nor catches
    float alpha;            // product of the enclosing groups' alpha
    bool catchesPointer;    // catchesPointer and every group above blocks raycasts
};

struct UiButtonEntry {
    Button* button;
    Graphic* ownGraphic;    // the first graphic on its object, the default target
    bool groupsInteractable;
};

// A particle effect on a canvas: drawn in the UI, just ahead of the element
// at index `before` (over its own object's graphics, under its children's).
struct UiParticles {
    const ParticleEffect* effect;
    size_t before;
    float alpha;  // product of the enclosing groups' alpha
};

// A trail on a canvas (the tutorial hand's): drawn in the UI like particles.
struct UiTrail {
    const Trail* trail;
    size_t before;
    float alpha;
};

struct UiFrame {
    std::vector<Canvas*> canvases;  // the enabled root canvases, in draw order
    std::vector<UiElement> elements;
    std::vector<UiButtonEntry> buttons;
    std::vector<UiParticles> particles;
    std::vector<UiTrail> trails;
};

class UiLayout {
public:
    // `screen` is the screen size in pixels.
    static void Run(Scene& scene, glm::vec2 screen, UiFrame& out);

private:
    struct Group {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    static void Visit(Transform& node, const UiRect& parentRect, Group group, bool isCanvasRoot, UiFrame& out);
};

}  // namespace engine
