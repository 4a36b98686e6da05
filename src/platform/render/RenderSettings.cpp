#include "platform/render/RenderSettings.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(RenderSettings);

void RenderSettings::OnCreate() {
    RenderSystem& system = scene().render();
    RenderEnvironment& env = system.environment;
    env.skyTop = skyTopColor.ToVec4();
    env.skyHorizon = skyHorizonColor.ToVec4();
    env.skyBottom = skyBottomColor.ToVec4();
    env.fog = fog;
    env.fogColor = fogColor.ToVec4();
    env.fogStart = fogStart;
    env.fogEnd = fogEnd;
    env.ambientSky = glm::vec3(ambientSkyColor.ToVec4());
    env.ambientGround = glm::vec3(ambientGroundColor.ToVec4());
    if (!skyMaterial.empty()) system.skyMaterial = MaterialLibrary::Find(skyMaterial);
}

}  // namespace engine
