#pragma once
// The layout pass: places every root canvas over the screen, lays out its
// tree of RectTransforms, and lists the graphics in draw order (canvases by
// sortOrder, then depth first in sibling order) with what their groups say.
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <vector>

class Graphic;
class Scene;
class Transform;

struct UiElement {
    Graphic* graphic;       // valid during the pass that listed it
    float alpha;            // product of the enclosing groups' alpha
    bool catchesPointer;    // raycastTarget and every group above blocks raycasts
};

class UiLayout {
public:
    // `screen` is the screen size in pixels.
    static std::vector<UiElement> Run(Scene& scene, glm::vec2 screen);

private:
    struct Group {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    static void Visit(Transform& node, const UiRect& parentRect, Group group, bool isCanvasRoot,
                      std::vector<UiElement>& out);
};
