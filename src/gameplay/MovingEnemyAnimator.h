#pragma once
// Next to a chasing enemy's animator: an animation event of its clips stops
// the chase and lets the enemy's bodies fall loose.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class EnemyMover;

class MovingEnemyAnimator final : public Component {
public:
    Ref<EnemyMover> em;

    static void Reflect(Reflector<MovingEnemyAnimator>& r);

    void StopMovingEnemy();
};

}  // namespace splashrun
