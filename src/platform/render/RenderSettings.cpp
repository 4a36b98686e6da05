/*
 * Registers the component, ties its serialized field names to its members, and copies their values
 * into the scene's RenderSystem in OnCreate. The copy happens once, so changing a member
 * afterwards doesn't reach the picture.
 */
#include "platform/render/RenderSettings.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(RenderSettings);

// These strings are the names the fields are known by in authored data, so renaming one breaks its
// match with existing scenes.
void RenderSettings::Reflect(Reflector<RenderSettings>& r) {
    r.Field("skyTopColor", &RenderSettings::skyTopColor);
    r.Field("skyHorizonColor", &RenderSettings::skyHorizonColor);
    r.Field("skyBottomColor", &RenderSettings::skyBottomColor);
    r.Field("skyMaterial", &RenderSettings::skyMaterial);
    r.Field("fog", &RenderSettings::fog);
    r.Field("fogColor", &RenderSettings::fogColor);
    r.Field("fogStart", &RenderSettings::fogStart);
    r.Field("fogEnd", &RenderSettings::fogEnd);
    r.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    r.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
}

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
    // An empty name leaves the RenderSystem's current sky material in place instead of clearing
    // it.
    if (!skyMaterial.empty()) system.skyMaterial = MaterialLibrary::Find(skyMaterial);
}

}  // namespace engine
