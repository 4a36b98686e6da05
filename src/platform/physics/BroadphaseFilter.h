#pragma once
// Which pairs Bullet even looks at: layers that collide, and only pairs where
// something can happen (a moving body, or a trigger with a body on one side),
// never a trigger with a body of its own object or below it.
#include <btBulletDynamicsCommon.h>

namespace engine {

class BroadphaseFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
