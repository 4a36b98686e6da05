/*
 * Runs a button's click handlers and works out whether it may be pressed. Click does not ask
 * IsInteractable, so a caller that cares must ask first.
 */
#include "platform/ui/Button.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Button::Reflect(Reflector<Button>& r) {
    r.Field("interactable", &Button::interactable);
    r.Field("targetGraphic", &Button::targetGraphic);
    r.Field("normalColor", &Button::normalColor);
    r.Field("pressedColor", &Button::pressedColor);
    r.Field("disabledColor", &Button::disabledColor);
    r.Field("onClick", &Button::onClick);
}
REGISTER_COMPONENT(Button);

void Button::Click() {
    // A handler may destroy this button or add listeners; run from copies.
    const std::vector<HandlerBinding> bindings = onClick;
    // Listeners added or cleared during this click take effect from the next one.
    const std::vector<std::function<void()>> listeners = _listeners;
    for (const HandlerBinding& binding : bindings) binding.Invoke();
    for (const auto& listener : listeners) listener();
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the button's own object, so a group placed there counts too.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const FadeGroup* group = t->sceneObject().FindComponent<FadeGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own flag: a group that ignores its parents can still disable
        // the button itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
