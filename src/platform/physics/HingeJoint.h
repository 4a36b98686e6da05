#pragma once
// Turns about `axis` only (elbows, knees, doors, wall buttons).
#include "platform/physics/Joint.h"
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    float lowerAngle = -90.0f;  // degrees from the starting pose
    float upperAngle = 90.0f;   // degrees

    static void Reflect(Reflector<HingeJoint>& r);
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other) const override;
};

}  // namespace engine
