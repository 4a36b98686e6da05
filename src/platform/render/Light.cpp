#include "platform/render/Light.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Light);


}  // namespace engine
