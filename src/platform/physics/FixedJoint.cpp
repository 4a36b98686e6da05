/*
 * Registers the fixed joint and builds a Bullet constraint that holds two bodies in their current
 * relative pose.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(FixedJoint);

void FixedJoint::Reflect(Reflector<FixedJoint>& r) { r.Inherit<Joint>(); }

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& own, btRigidBody& other) const {
    btTransform ownFrame, otherFrame;
    // Column 0 is as good as any other here: with all motion locked, the frame's orientation
    // favours no axis.
    Frames(own, other, 0, ownFrame, otherFrame);
    return std::make_unique<btFixedConstraint>(own, other, ownFrame, otherFrame);
}

}  // namespace engine
