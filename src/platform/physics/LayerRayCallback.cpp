#include "platform/physics/LayerRayCallback.h"

#include "platform/physics/BodyRecord.h"

namespace engine {

LayerRayCallback::LayerRayCallback(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers)
    : ClosestRayResultCallback(from, to), _layerMask(layerMask), _hitTriggers(hitTriggers) {}

bool LayerRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (!(proxy->m_collisionFilterGroup & _layerMask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Destroyed this frame, still in Bullet until the next sync: not there any more.
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    if (body && !body->IsCurrent()) return false;
    return _hitTriggers || !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

btScalar LayerRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // Bullet reports a compound child as part -1 with the child in the triangle index.
    const btCollisionWorld::LocalShapeInfo* info = result.m_localShapeInfo;
    if (result.m_hitFraction <= m_closestHitFraction)
        childIndex = (info && info->m_shapePart == -1) ? info->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace engine
