/*
 * Registers the switch and exposes its target and both handlers to reflection, so that an authored
 * binding can reach them by name.
 */
#include "platform/ui/ActiveSwitch.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(ActiveSwitch);

void ActiveSwitch::Reflect(Reflector<ActiveSwitch>& r) {
    r.Field("target", &ActiveSwitch::target);
    r.Handler("Activate", &ActiveSwitch::Activate);
    r.Handler("Deactivate", &ActiveSwitch::Deactivate);
}

}  // namespace engine
