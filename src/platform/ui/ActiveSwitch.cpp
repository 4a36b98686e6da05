#include "platform/ui/ActiveSwitch.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(ActiveSwitch);
