#pragma once
// What ends a level attempt: the level outcome service (LevelManager)
// derives from this, and the player calls it without knowing that class.
// Found with Singleton<LevelOutcome>::Find(); an abstract type is never created.
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class LevelOutcome : public Component {
public:
    // The player reached the finish one second ago.
    virtual void Win() = 0;
    // The player touched a standing enemy or an obstacle and stopped.
    virtual void Lose() = 0;
};

}  // namespace splashrun
