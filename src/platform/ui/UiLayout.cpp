#include "platform/ui/UiLayout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

std::vector<UiElement> UiLayout::Run(Scene& scene, glm::vec2 screen) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRoot()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiElement> elements;
    for (Canvas* canvas : roots) {
        Transform& t = canvas->transform();
        const float scale = canvas->ScaleFactorFor(screen);
        const glm::vec2 size = screen / scale;
        // A screen-space canvas puts its centre mid-screen and one canvas unit
        // at `scale` pixels, so world positions below it are screen pixels.
        const glm::vec3 position(screen * 0.5f, 0.0f);
        if (t.localPosition() != position) t.SetLocalPosition(position);
        if (t.localRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (t.localScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
        if (RectTransform* rect = canvas->GetComponent<RectTransform>()) rect->LayoutAsCanvas(size);
        const UiRect canvasRect{-0.5f * size, size};
        Visit(t, canvasRect, Group{}, true, elements);
    }
    return elements;
}

void UiLayout::Visit(Transform& node, const UiRect& parentRect, Group group, bool isCanvasRoot,
                     std::vector<UiElement>& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    UiRect rect = parentRect;  // a canvas root was placed by Run
    if (!isCanvasRoot) {
        RectTransform* own = object.GetComponent<RectTransform>();
        // An object without a RectTransform is a point at its position.
        rect = UiRect{};
        if (own) {
            own->Layout(parentRect);
            rect = own->rect();
        }
    }
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) group = Group{};
        group.alpha *= g->alpha;
        group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back({graphic, group.alpha, group.blocksRaycasts && graphic->raycastTarget});
    }
    for (Transform* child : node.children()) Visit(*child, rect, group, false, out);
}
