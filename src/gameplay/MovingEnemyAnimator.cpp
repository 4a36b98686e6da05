/*
 * Gives animation clips a handler, registered by name, that ends an enemy's chase through its
 * EnemyMover.
 */
#include "gameplay/MovingEnemyAnimator.h"

#include "gameplay/EnemyMover.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(MovingEnemyAnimator);

void MovingEnemyAnimator::Reflect(Reflector<MovingEnemyAnimator>& r) {
    r.Field("em", &MovingEnemyAnimator::em);
    r.Handler("StopMovingEnemy", &MovingEnemyAnimator::StopMovingEnemy);
}

void MovingEnemyAnimator::StopMovingEnemy() {
    EnemyMover* mover = em.Get();
    if (!mover) return;
    mover->MakeRBKinematic(false);
    // EnemyMover::Update checks this flag, so the steps stop even while the animator is still
    // enabled.
    mover->needToRun = false;
}

}  // namespace splashrun
