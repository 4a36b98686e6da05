#pragma once
// The player as the level flow sees it: the runner each new level hands its
// path to. PlayerController derives from it; core knows no more of the player.
#include "platform/scene/Component.h"

namespace engine {
class LevelPath;
}

namespace splashrun {
using namespace engine;

class PathRunner : public Component {
public:
    // The level's path, handed over when a level instance is made; may come
    // before the runner's creation moment.
    virtual void AssignPath(LevelPath* path) = 0;
};

}  // namespace splashrun
