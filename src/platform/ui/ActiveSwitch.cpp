#include "platform/ui/ActiveSwitch.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(ActiveSwitch);

}  // namespace engine
