#pragma once
// Whether something stands in the runner's way: near the stretch of its
// path just ahead, not just near its current line of sight. On a bend a
// barrel 15 m ahead is metres to the side of the runner and still in the lane.
#include <glm/glm.hpp>

namespace engine {
class PathFollower;
}  // namespace engine

namespace splashrun {
using namespace engine;

class RunnersLane {
public:
    // Closer than this to the path's centre line (sideways, metres), it is
    // in the way: the runner's and a barrel's radius, and some margin.
    static constexpr float HALF_WIDTH = 1.5f;
    // How far along the path (metres) the lane is looked at.
    static constexpr float LOOK_AHEAD = 30.0f;

    static bool Blocks(const PathFollower& runner, glm::vec3 at);
};

}  // namespace splashrun
