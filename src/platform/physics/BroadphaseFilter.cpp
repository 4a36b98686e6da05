#include "platform/physics/BroadphaseFilter.h"

#include "platform/physics/BodyRecord.h"

namespace engine {

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
    if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
    const auto* a = static_cast<const BodyRecord*>(static_cast<btCollisionObject*>(proxy0->m_clientObject)->getUserPointer());
    const auto* b = static_cast<const BodyRecord*>(static_cast<btCollisionObject*>(proxy1->m_clientObject)->getUserPointer());
    if (!a || !b) return true;
    if (a->kind() == BodyRecord::Kind::Dynamic || b->kind() == BodyRecord::Kind::Dynamic) return true;
    return (a->isTrigger() || b->isTrigger()) && (a->hasPhysicsBody() || b->hasPhysicsBody());
}

}  // namespace engine
