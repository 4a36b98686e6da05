/*
 * Registers the cone-twist joint and builds its Bullet constraint from the frames the base class
 * computes, with limits authored in degrees.
 */
#include "platform/physics/ConeTwistJoint.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(ConeTwistJoint);

void ConeTwistJoint::Reflect(Reflector<ConeTwistJoint>& r) {
    r.Inherit<Joint>();
    r.Field("swingSpan1", &ConeTwistJoint::swingSpan1, {.unit = "deg"});
    r.Field("swingSpan2", &ConeTwistJoint::swingSpan2, {.unit = "deg"});
    r.Field("twistSpan", &ConeTwistJoint::twistSpan, {.unit = "deg"});
}

// The frames come from where the bodies stand at this call, so that pose becomes the centre of the
// swing and twist ranges.
std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(btRigidBody& own, btRigidBody& other) const {
    btTransform ownFrame, otherFrame;
    Frames(own, other, 0, ownFrame, otherFrame);  // Bullet twists about the frame's x
    auto cone = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
    // Bullet wants radians, and each span counts to either side: a twistSpan of 20 allows about
    // 0.349 rad both ways.
    cone->setLimit(glm::radians(swingSpan1), glm::radians(swingSpan2), glm::radians(twistSpan));
    return cone;
}

}  // namespace engine
