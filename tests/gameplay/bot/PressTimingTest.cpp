/*
 * Asks for several runner positions and speeds whether a wall's button should be pressed now. A
 * wall that closes again has to be timed to the runner's arrival; one that stays down does not.
 */
#include "gameplay/bot/PressTiming.h"

#include "gameplay/ClosingWall.h"
#include "gameplay/ObstacleButton.h"
#include "platform/assets/PrefabLibrary.h"
#include "support/WaterHitFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class PressTimingTest : public WaterHitFixture {
protected:
    // Steps one frame after placing the wall, so it is set up before the button is used.
    ObstacleButton& WallAt(const char* prefab, float z) {
        SceneObject& wall = scene.Spawn(*PrefabLibrary::Get(prefab));
        wall.transform().SetPosition({0, 0, z});
        Frames(1);
        return *wall.FindInDescendants<ObstacleButton>();
    }
};

TEST_F(PressTimingTest, AClosingWallIsPressedOnlyWhenTheRunnerArrivesMidWayThroughItsOpening) {
    ObstacleButton& closing = WallAt("ClosingWallWithButton", 40.0f);
    closing.parentTransform->FindComponent<ClosingWall>()->openSeconds = 1.65f;
    // At 10 m/s the runner should arrive (0.35 + 1.65) / 2 = 1 s after the press: 10 m before the wall.
    struct Case {
        float runnerZ;
        bool due;
    };
    // From 29.5 the wall is 1.05 s away, too early; from 30 it is exactly 1 s.
    for (const Case c : {Case{20.0f, false}, Case{29.5f, false}, Case{30.0f, true}, Case{36.0f, true}}) {
        SCOPED_TRACE(c.runnerZ);
        EXPECT_EQ(PressTiming::Due(closing, {0, 0, c.runnerZ}, 10.0f), c.due);
    }
    // 4 m at 2 m/s takes 2 s, more than the 1 s wanted.
    EXPECT_FALSE(PressTiming::Due(closing, {0, 0, 36.0f}, 2.0f)) << "a slower runner presses later";
}

TEST_F(PressTimingTest, AWallThatStaysDownIsPressedAsSoonAsItIsSeen) {
    ObstacleButton& wall = WallAt("WallWithButton", 40.0f);
    // Still 4 s away, yet due at once.
    EXPECT_TRUE(PressTiming::Due(wall, {0, 0, 0}, 10.0f));
}

}  // namespace
