/*
 * Compares the gap to the wall along z with the distance the runner covers until the middle of the
 * wall's open window.
 */
#include "gameplay/bot/PressTiming.h"

#include "gameplay/ClosingWall.h"
#include "gameplay/ObstacleButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

bool PressTiming::Due(const ObstacleButton& button, glm::vec3 runner, float runSpeed) {
    const Transform* wall = button.parentTransform.Get();
    const ClosingWall* closing = wall ? wall->FindComponent<ClosingWall>() : nullptr;
    if (!closing) return true;
    // With a RiseDelay of 1.65 s the middle is 0.5 * (0.35 + 1.65) = 1 s, so at 8 m/s the press is
    // due from 8 m away.
    const float arrival = 0.5f * (SINKS_CLEAR + closing->RiseDelay());
    return wall->position().z - runner.z <= runSpeed * arrival;
}

}  // namespace splashrun
