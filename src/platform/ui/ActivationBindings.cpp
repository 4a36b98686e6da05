/*
 * Forwards the component's enable and disable callbacks to two authored lists of bindings, which
 * run in list order.
 */
#include "platform/ui/ActivationBindings.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(ActivationBindings);

void ActivationBindings::Reflect(Reflector<ActivationBindings>& r) {
    r.Field("onEnabled", &ActivationBindings::onEnabled);
    r.Field("onDisabled", &ActivationBindings::onDisabled);
}

void ActivationBindings::OnEnabled() {
    // During shutdown a binding's target may already be gone, so both callbacks return before
    // invoking anything.
    if (scene().isShuttingDown()) return;
    for (const HandlerBinding& binding : onEnabled) binding.Invoke();
}

void ActivationBindings::OnDisabled() {
    if (scene().isShuttingDown()) return;
    for (const HandlerBinding& binding : onDisabled) binding.Invoke();
}

}  // namespace engine
