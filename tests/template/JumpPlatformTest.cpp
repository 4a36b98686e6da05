/*
 * Drops three balls in turn onto one trigger pad, an untagged one and then two tagged "Player",
 * and tells from their heights which of them it threw.
 */
#include "template/JumpPlatform.h"
#include "support/RunnerBodyFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using JumpPlatformTest = RunnerBodyFixture;

TEST_F(JumpPlatformTest, ALaunchPadKicksOnlyTheFirstPlayerThatEntersIt) {
    Ground();
    JumpPlatform& pad = Pad({0, 0.25f, 0}, {8, 0.5f, 2}, 500);  // 10 m/s at 0.02 s steps
    SceneObject& crate = Ball("Crate", "Untagged", {-3, 0.8f, 0});
    Steps(30);
    // The flag reads false on a fresh pad and true on a spent one.
    EXPECT_FALSE(pad.notUsed) << "only a \"Player\" is launched";
    // Having sunk below 0.5, the crate's centre is inside the trigger, so it did enter.
    EXPECT_LT(crate.transform().position().y, 0.5f);

    SceneObject& first = Ball("Runner", "Player", {0, 0.8f, 0});
    float highest = 0.0f;
    // The peak is tracked step by step; a 10 m/s launch tops out after about 1 s, within these 1.2
    // s.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        highest = std::max(highest, first.transform().position().y);
    }
    EXPECT_TRUE(pad.notUsed);
    EXPECT_GT(highest, 4.0f) << "10 m/s up rises about 5 m";

    SceneObject& second = Ball("Second Runner", "Player", {3, 0.8f, 0});
    float secondHighest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        secondHighest = std::max(secondHighest, second.transform().position().y);
    }
    // It is dropped from 0.8, so the bound leaves room for the start but not for a kick.
    EXPECT_LT(secondHighest, 0.9f) << "a spent pad launches nobody";
}

}  // namespace
