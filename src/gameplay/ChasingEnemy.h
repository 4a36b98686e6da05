#pragma once
// The part of a chasing enemy the player's wake-up trigger touches: the
// mover on the enemy (EnemyMover), found on the "TriggerToMoveEnemy" object
// or its nearest ancestor, derives from this.
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class ChasingEnemy : public Component {
public:
    // Starts the chase: needToRun true and its animator's "Run" true.
    virtual void StartChase() = 0;
};

}  // namespace splashrun
