#include "platform/ui/ActiveSwitch.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

REGISTER_COMPONENT(ActiveSwitch);
