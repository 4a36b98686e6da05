#pragma once
// When the bot presses a wall's button. An ordinary wall stays down, so at
// once; a ClosingWall rises again, so only once the runner will reach it
// after the wall has sunk and before it rises: the bot aims for the middle
// of that window, as a player who has seen the wall close learns to.
#include <glm/glm.hpp>

namespace splashrun {

class ObstacleButton;

class PressTiming {
public:
    // Seconds a pressed wall takes to sink below the runner's feet.
    static constexpr float SINKS_CLEAR = 0.35f;

    static bool Due(const ObstacleButton& button, glm::vec3 runner, float runSpeed);
};

}  // namespace splashrun
