/*
 * Binds the four aim bounds to their names in the configuration data.
 */
#include "core/config/InputSystem.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

// Each bound is described separately; nothing here compares a minimum with its maximum.
void InputSystem::Reflect(Reflector<InputSystem>& r) {
    r.Field("maxVertical", &InputSystem::maxVertical);
    r.Field("minVertical", &InputSystem::minVertical);
    r.Field("maxRightHorizontal", &InputSystem::maxRightHorizontal);
    r.Field("maxLeftHorizontal", &InputSystem::maxLeftHorizontal);
}

}  // namespace splashrun
