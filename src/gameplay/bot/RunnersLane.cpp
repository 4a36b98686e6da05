#include "gameplay/bot/RunnersLane.h"

#include "platform/path/PathFollower.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

namespace {
constexpr float STEP = 0.5f;      // metres between the path points looked at
constexpr float FALLEN = 1.0f;    // metres below the road: off it, whatever its place
}  // namespace

bool RunnersLane::Blocks(const PathFollower& runner, glm::vec3 at) {
    const LevelPath* path = runner.path.Get();
    if (!path) return false;
    const float end = std::min(runner.distance + LOOK_AHEAD, path->length());
    for (float s = runner.distance; s <= end; s += STEP) {
        const glm::vec3 p = path->GetPointAtDistance(s);
        if (at.y < p.y - FALLEN) continue;
        if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z)) < HALF_WIDTH) return true;
    }
    return false;
}

}  // namespace splashrun
