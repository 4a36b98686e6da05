/*
 * Registers this component with the scene's physics on enabling and releases it on disabling,
 * passing itself both times; it does no distance test of its own.
 */
#include "platform/physics/SleepBehind.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(SleepBehind);

void SleepBehind::Reflect(Reflector<SleepBehind>& r) { r.Field("distance", &SleepBehind::distance); }

void SleepBehind::OnEnabled() { scene().physics().SetSleepBehind(this); }

void SleepBehind::OnDisabled() {
    scene().physics().ReleaseSleepBehind(*this);
}

}  // namespace engine
