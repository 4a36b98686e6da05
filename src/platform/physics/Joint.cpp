/*
 * Registers joints with the scene's physics world while they are enabled and computes the pair of
 * frames that the concrete joints pass to Bullet.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace engine {

void Joint::Reflect(Reflector<Joint>& r) {
    r.Field("connectedBody", &Joint::connectedBody);
    r.Field("anchor", &Joint::anchor);
    r.Field("axis", &Joint::axis);
    r.Field("enableCollision", &Joint::enableCollision);
}

void Joint::Frames(const btRigidBody& own, const btRigidBody& other, int axisColumn, btTransform& ownFrame,
                   btTransform& otherFrame) const {
    // Normalising a zero axis would give NaNs, so a near-zero one falls back to x.
    const glm::vec3 direction = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    btVector3 n = ToBt(direction), p, q;
    btPlaneSpace1(n, p, q);
    // Columns rotated so `n` lands in axisColumn while the basis stays right-handed.
    btVector3 columns[3];
    // For axisColumn 2, n goes to column 2, p to 0 and q to 1; this cyclic shift keeps the
    // handedness.
    columns[axisColumn] = n;
    columns[(axisColumn + 1) % 3] = p;
    columns[(axisColumn + 2) % 3] = q;
    // The constructor takes its values row by row, hence the x parts of all columns first.
    btMatrix3x3 basis(columns[0].x(), columns[1].x(), columns[2].x(),
                      columns[0].y(), columns[1].y(), columns[2].y(),
                      columns[0].z(), columns[1].z(), columns[2].z());
    // Bullet's body transforms carry no scale, so the anchor takes it here.
    ownFrame = btTransform(basis, ToBt(anchor * transform().lossyScale()));
    // Goes from own space to world, then into other's space. Unrotated bodies at x = 5 and x = 2
    // with an anchor at 1 meet at world 6, which is 4 for other.
    otherFrame = other.getWorldTransform().inverse() * own.getWorldTransform() * ownFrame;
}

void Joint::OnEnabled() { scene().physics().Register(*this); }

void Joint::OnDisabled() {
    scene().physics().Unregister(*this);
}

}  // namespace engine
