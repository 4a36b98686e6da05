#pragma once
// A ball joint whose `axis` may swing within a cone and twist within a range
// (shoulders, hips, neck, spine).
#include "platform/physics/Joint.h"
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

class ConeTwistJoint final : public Joint {
public:
    float swingSpan1 = 45.0f;  // degrees of swing off the axis, one way
    float swingSpan2 = 45.0f;  // degrees, the perpendicular way
    float twistSpan = 20.0f;   // degrees of twist about the axis

    static void Reflect(Reflector<ConeTwistJoint>& r);
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other) const override;
};

}  // namespace engine
