#include "platform/ui/UiLayout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <typeinfo>

void UiLayout::Run(Scene& scene, glm::vec2 screen, UiFrame& out) {
    out.elements.clear();
    out.buttons.clear();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRoot()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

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
        Visit(t, UiRect{-0.5f * size, size}, Group{}, true, out);
    }
}

void UiLayout::Visit(Transform& node, const UiRect& parentRect, Group group, bool isCanvasRoot, UiFrame& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // One sweep by exact type: the UI types are final, and this runs for
    // every element twice a frame, where dynamic casts add up.
    RectTransform* own = nullptr;
    const CanvasGroup* canvasGroup = nullptr;
    Button* button = nullptr;
    const size_t firstGraphic = out.elements.size();
    Graphic* ownGraphic = nullptr;
    for (const auto& component : object.components()) {
        if (!component->IsAlive()) continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(RectTransform)) own = static_cast<RectTransform*>(component.get());
        else if (type == typeid(CanvasGroup)) canvasGroup = static_cast<const CanvasGroup*>(component.get());
        else if (type == typeid(Button)) button = static_cast<Button*>(component.get());
        else if (type == typeid(Image) || type == typeid(Text)) {
            auto* graphic = static_cast<Graphic*>(component.get());
            if (!ownGraphic) ownGraphic = graphic;
            if (graphic->enabled()) out.elements.push_back({graphic, nullptr, 0.0f, false});
        }
    }

    UiRect rect = parentRect;  // a canvas root was placed by Run
    if (!isCanvasRoot) {
        // An object without a RectTransform is a point at its position.
        rect = UiRect{};
        if (own) {
            own->Layout(parentRect);
            rect = own->rect();
        }
    }
    if (canvasGroup && canvasGroup->enabled()) {
        if (canvasGroup->ignoreParentGroups) group = Group{};
        group.alpha *= canvasGroup->alpha;
        group.blocksRaycasts = group.blocksRaycasts && canvasGroup->blocksRaycasts;
        group.interactable = group.interactable && canvasGroup->interactable;
    }
    for (size_t i = firstGraphic; i < out.elements.size(); ++i) {
        UiElement& element = out.elements[i];
        element.rect = own && own->laidOut() ? own : nullptr;
        element.alpha = group.alpha;
        element.catchesPointer = element.rect && group.blocksRaycasts && element.graphic->raycastTarget;
    }
    if (button && button->enabled()) out.buttons.push_back({button, ownGraphic, group.interactable});
    for (Transform* child : node.children()) Visit(*child, rect, group, false, out);
}
