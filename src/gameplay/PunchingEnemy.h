#pragma once
// The part of a standing enemy the player's contact touches: the enemy on
// the object tagged "Enemy" (EnemyController) derives from this.
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class PunchingEnemy : public Component {
public:
    // The player ran into it: it punches ("Punch") and stops running ("Run" false).
    virtual void Punch() = 0;
};

}  // namespace splashrun
