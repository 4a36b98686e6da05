/*
 * Places a rider on an L-shaped path with two straight 10-unit legs and checks where its offset
 * puts it. Each case sets distance and offset, runs one frame so that the component moves its
 * transform, then compares the world position. The offset's x must follow the right of the current
 * heading, while y stays up.
 */
#include "platform/path/PathPositioner.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class PathPositionerTest : public SceneFixture {};

TEST_F(PathPositionerTest, OffsetIsTakenAcrossAndAboveThePathWhereverItHeads) {
    LevelPath& path = scene.CreateObject("Path").Add<LevelPath>();
    path.points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    path.smooth = false;
    PathPositioner& positioner = scene.CreateObject("Rider").Add<PathPositioner>();
    positioner.path = &path;
    struct Case {
        float distance;
        glm::vec2 offset;
        glm::vec3 expected;
    };
    // Distance 15 is 5 into the second leg, at (5, 0, 10), where an x offset of -1.5 means +1.5 in
    // z, hence 11.5.
    const std::vector<Case> cases = {
        {4, {0, 0}, {0, 0, 4}},
        {4, {2, 1}, {2, 1, 4}},      // heading +z: right is +x
        {15, {2, 1}, {5, 1, 8}},     // heading +x: right is -z
        {15, {-1.5f, 0}, {5, 0, 11.5f}},
    };
    for (const Case& c : cases) {
        positioner.distance = c.distance;
        positioner.offset = c.offset;
        Frames(1);
        const glm::vec3 at = positioner.transform().position();
        const std::string what = std::to_string(c.distance) + " / " + std::to_string(c.offset.x);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << what;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << what;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << what;
    }
}

}  // namespace
