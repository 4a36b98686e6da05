#pragma once
// Bullet's closest-hit ray callback, narrowed to a layer mask, optionally
// skipping triggers, and remembering which compound child it struck.
#include <btBulletDynamicsCommon.h>

namespace engine {

class LayerRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    int childIndex = -1;  // compound child of the closest hit, -1 otherwise

private:
    int _layerMask;
    bool _hitTriggers;
};

}  // namespace engine
