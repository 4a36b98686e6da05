/*
 * Registers each axis flag with the reflector under its own name, so every axis can be frozen
 * separately; BodyRecord turns the flags into Bullet's linear and angular factors.
 */
#include "platform/physics/BodyConstraints.h"

#include "platform/reflect/Reflector.h"

namespace engine {

void BodyConstraints::Reflect(Reflector<BodyConstraints>& r) {
    r.Field("freezePositionX", &BodyConstraints::freezePositionX);
    r.Field("freezePositionY", &BodyConstraints::freezePositionY);
    r.Field("freezePositionZ", &BodyConstraints::freezePositionZ);
    r.Field("freezeRotationX", &BodyConstraints::freezeRotationX);
    r.Field("freezeRotationY", &BodyConstraints::freezeRotationY);
    r.Field("freezeRotationZ", &BodyConstraints::freezeRotationZ);
}

}  // namespace engine
