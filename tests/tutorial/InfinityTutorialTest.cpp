/*
 * Moves an object along a figure eight around the place where it stood at the start, and checks
 * its start, its centre crossings and its extent over two rounds.
 */
#include "support/SceneFixture.h"
#include "tutorial/InfinityTutorial.h"

#include <numbers>

using namespace engine;
using namespace splashrun;

namespace {

using InfinityTutorialTest = SceneFixture;

TEST_F(InfinityTutorialTest, TheFigureEightStartsRightCrossesTheCentreAndStaysInItsBounds) {
    SceneObject& hand = scene.CreateObject("Hand");
    hand.transform().SetPosition({10, 20, 5});
    InfinityTutorial& figure = hand.Add<InfinityTutorial>();
    figure.scale = 100;
    figure.speed = 1;
    // A frame of no length places the hand at phase 0, the rightmost point: 10 + 100 = 110.
    Frames(1, 0.0f);
    EXPECT_NEAR(glm::distance(hand.transform().position(), glm::vec3(110, 20, 5)), 0.0f, 1e-3f);

    constexpr float PI = std::numbers::pi_v<float>;
    const glm::vec3 centre{10, 20, 5};
    EXPECT_NEAR(glm::distance(InfinityTutorial::PointAt(centre, 100, PI / 2), centre), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(InfinityTutorial::PointAt(centre, 100, 3 * PI / 2), centre), 0.0f, 1e-3f);

    float highest = 0.0f, widest = 0.0f;
    // 840 frames are 14 s, and at speed 1 a round takes 2 pi, about 6.28 s.
    for (int frame = 0; frame < 2 * 60 * 7; ++frame) {  // a little over two figures at 60 frames a second
        Frames(1, 1.0f / 60.0f);
        const glm::vec3 at = hand.transform().position() - centre;
        highest = std::max(highest, std::abs(at.y));
        widest = std::max(widest, std::abs(at.x));
        ASSERT_EQ(at.z, 0.0f);
    }
    // 100 / (2 * sqrt(2)), the greatest height of a lemniscate with half-width 100. The tolerance
    // covers the peak falling between two frames.
    EXPECT_NEAR(highest, 35.36f, 0.05f) << "the swing's largest height";
    EXPECT_NEAR(widest, 100.0f, 0.05f);
    EXPECT_NEAR(figure.time, 14.0f, 1e-2f) << "the phase grows with game time";
}

}  // namespace
