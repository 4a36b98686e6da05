/*
 * Decides for two broadphase proxies whether Bullet should go on to test them, running from the
 * cheap layer masks to the body records behind the proxies.
 */
#include "platform/physics/BroadphaseFilter.h"

#include "platform/physics/BodyRecord.h"
#include "platform/scene/Transform.h"

namespace engine {

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Both directions must agree: one side whose mask leaves out the other's group is enough to
    // drop the pair.
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
    if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
    const auto* a = static_cast<const BodyRecord*>(static_cast<btCollisionObject*>(proxy0->m_clientObject)->getUserPointer());
    const auto* b = static_cast<const BodyRecord*>(static_cast<btCollisionObject*>(proxy1->m_clientObject)->getUserPointer());
    // Objects without a record are judged by their layers alone.
    if (!a || !b) return true;
    const bool trigger = a->isTrigger() || b->isTrigger();
    // An object's trigger overlaps its own parts all the time; no one listens for that.
    if (trigger && (a->ownerTransform().IsChildOf(b->ownerTransform()) || b->ownerTransform().IsChildOf(a->ownerTransform())))
        return false;
    if (a->kind() == BodyRecord::Kind::Dynamic || b->kind() == BodyRecord::Kind::Dynamic) return true;
    // Neither side is dynamic here, so only a trigger pair with a physics body on at least one
    // side is left to report.
    return trigger && (a->hasPhysicsBody() || b->hasPhysicsBody());
}

}  // namespace engine
