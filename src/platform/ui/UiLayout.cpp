#include "platform/ui/UiLayout.h"

#include "platform/render/ParticleEffect.h"
#include "platform/render/Trail.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

void UiLayout::Run(Scene& scene, glm::vec2 screen, UiFrame& out) {
    out.elements.clear();
    out.buttons.clear();
    out.particles.clear();
    out.trails.clear();
    std::vector<Canvas*>& roots = out.canvases;
    scene.FindAllInto(roots);
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const Canvas* c) { return !c->enabled() || !c->isRoot(); }),
                roots.end());
    // By sortOrder, ties in scene order: an insertion sort, stable and
    // without the buffer a stable sort takes, for the few canvases there are.
    for (size_t i = 1; i < roots.size(); ++i) {
        Canvas* canvas = roots[i];
        size_t j = i;
        for (; j > 0 && canvas->sortOrder < roots[j - 1]->sortOrder; --j) roots[j] = roots[j - 1];
        roots[j] = canvas;
    }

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
        if (LayoutRect* rect = canvas->FindComponent<LayoutRect>()) rect->LayoutAsCanvas(size);
        Visit(t, UiRect{-0.5f * size, size}, Group{}, true, out);
    }
}

void UiLayout::Visit(Transform& node, const UiRect& parentRect, Group group, bool isCanvasRoot, UiFrame& out) {
    SceneObject& object = node.sceneObject();
    if (!object.IsActiveInTree()) return;
    // One sweep by exact type: the UI types are final, and this runs for
    // every element twice a frame, where dynamic casts add up.
    LayoutRect* own = nullptr;
    const FadeGroup* fadeGroup = nullptr;
    Button* button = nullptr;
    const size_t firstGraphic = out.elements.size();
    Graphic* ownGraphic = nullptr;
    const ParticleEffect* effect = nullptr;
    const Trail* trail = nullptr;
    for (const auto& component : object.components()) {
        if (!component->IsAlive()) continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(LayoutRect)) own = static_cast<LayoutRect*>(component.get());
        else if (type == typeid(FadeGroup)) fadeGroup = static_cast<const FadeGroup*>(component.get());
        else if (type == typeid(Button)) button = static_cast<Button*>(component.get());
        else if (type == typeid(Image) || type == typeid(Text)) {
            auto* graphic = static_cast<Graphic*>(component.get());
            if (!ownGraphic) ownGraphic = graphic;
            if (graphic->enabled()) out.elements.push_back({graphic, nullptr, 0.0f, false});
        } else if (type == typeid(ParticleEffect)) {
            effect = static_cast<const ParticleEffect*>(component.get());
        } else if (type == typeid(Trail)) {
            trail = static_cast<const Trail*>(component.get());
        }
    }

    UiRect rect = parentRect;  // a canvas root was placed by Run
    if (!isCanvasRoot) {
        // An object without a LayoutRect is a point at its position.
        rect = UiRect{};
        if (own) {
            own->Layout(parentRect);
            rect = own->rect();
        }
    }
    if (fadeGroup && fadeGroup->enabled()) {
        if (fadeGroup->ignoreParentGroups) group = Group{};
        group.alpha *= fadeGroup->alpha;
        group.blocksRaycasts = group.blocksRaycasts && fadeGroup->blocksRaycasts;
        group.interactable = group.interactable && fadeGroup->interactable;
    }
    for (size_t i = firstGraphic; i < out.elements.size(); ++i) {
        UiElement& element = out.elements[i];
        element.rect = own && own->laidOut() ? own : nullptr;
        element.alpha = group.alpha;
        element.catchesPointer = element.rect && group.blocksRaycasts && element.graphic->catchesPointer;
    }
    if (button && button->enabled()) out.buttons.push_back({button, ownGraphic, group.interactable});
    if (effect && effect->enabled()) out.particles.push_back({effect, out.elements.size(), group.alpha});
    if (trail && trail->enabled()) out.trails.push_back({trail, out.elements.size(), group.alpha});
    for (Transform* child : node.children()) Visit(*child, rect, group, false, out);
}

}  // namespace engine
