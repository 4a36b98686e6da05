/*
 * Registers the hinge joint and builds its Bullet constraint around the base class's frames, with
 * optional angle limits.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(HingeJoint);

void HingeJoint::Reflect(Reflector<HingeJoint>& r) {
    r.Inherit<Joint>();
    r.Field("useLimits", &HingeJoint::useLimits);
    r.Field("lowerAngle", &HingeJoint::lowerAngle, {.unit = "deg"});
    r.Field("upperAngle", &HingeJoint::upperAngle, {.unit = "deg"});
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& own, btRigidBody& other) const {
    btTransform ownFrame, otherFrame;
    Frames(own, other, 2, ownFrame, otherFrame);  // Bullet hinges turn about the frame's z
    auto hinge = std::make_unique<btHingeConstraint>(own, other, ownFrame, otherFrame);
    // Without this call Bullet leaves the hinge free to turn fully. Both frames coincide when the
    // joint is made, so angle 0 is that pose, and the default -90 to 90 becomes about -1.57 to
    // 1.57 rad.
    if (useLimits) hinge->setLimit(glm::radians(lowerAngle), glm::radians(upperAngle));
    return hinge;
}

}  // namespace engine
