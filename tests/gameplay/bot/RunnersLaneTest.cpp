/*
 * Checks which points RunnersLane::Blocks counts as in a runner's way. The fixture builds a bent
 * path and a runner that follows it, and the tests ask about fixed points, then move the runner or
 * take its path away.
 */
#include "gameplay/bot/RunnersLane.h"

#include "platform/path/LevelPath.h"
#include "platform/path/PathFollower.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class RunnersLaneTest : public SceneFixture {
protected:
    RunnersLaneTest() {
        // Straight for 10 m, then a bend 6 m to the right over the next 10.
        path = &scene.CreateObject("Path").Add<LevelPath>();
        path->points = {{0, 0, 0}, {0, 0, 10}, {6, 0, 20}, {6, 0, 40}};
        path->smooth = false;
        runner = &scene.CreateObject("Runner").Add<PathFollower>();
        runner->path = path;
    }
    LevelPath* path = nullptr;
    PathFollower* runner = nullptr;
};

TEST_F(RunnersLaneTest, WhatStandsOnThePathAheadBlocksEvenRoundABendAndWhatStandsBesideItDoesNot) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool blocks;
    };
    // The bend is about 11.7 m long, so {6, 0, 25} lies 10 + 11.7 + 5, about 26.7 m along the
    // path, and {6, 0, 38} about 39.7 m. The look-ahead must end between them, measured from the
    // runner's starting place.
    const Case cases[] = {
        {"on the straight", {0.5f, 0, 6}, true},
        {"round the bend, 6 m right of the runner", {6, 0, 25}, true},
        {"beside the road on the straight", {2.5f, 0, 6}, false},
        {"where the road would go without the bend", {0, 0, 25}, false},
        {"fallen off the road", {6, -2.0f, 25}, false},
        {"beyond how far the runner looks", {6, 0, 38}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RunnersLane::Blocks(*runner, c.at), c.blocks) << c.name;
}

TEST_F(RunnersLaneTest, WhatTheRunnerHasPassedNoLongerBlocks) {
    runner->distance = 12.0f;
    EXPECT_FALSE(RunnersLane::Blocks(*runner, {0, 0, 6}));
    runner->path = nullptr;
    EXPECT_FALSE(RunnersLane::Blocks(*runner, {6, 0, 25})) << "no path, nothing known to be in the way";
}

}  // namespace
