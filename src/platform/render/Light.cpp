#include "platform/render/Light.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::OnCreate() { scene().GetSystem<RenderSystem>(); }

}  // namespace engine
