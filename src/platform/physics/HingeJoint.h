#pragma once
// Turns about `axis` only (elbows, knees, doors, wall buttons).
#include "platform/physics/Joint.h"

namespace engine {

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    float lowerAngle = -90.0f;  // degrees from the starting pose
    float upperAngle = 90.0f;   // degrees

    static void Reflect(Reflector<HingeJoint>& r) {
        r.Inherit<Joint>();
        r.Field("useLimits", &HingeJoint::useLimits);
        r.Field("lowerAngle", &HingeJoint::lowerAngle);
        r.Field("upperAngle", &HingeJoint::upperAngle);
    }
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other) const override;
};

}  // namespace engine
