/*
 * Runs one ball through a whole course: idle, activated, steered by a swipe, kicked by a pad,
 * landed and stopped. The body's own gravity is off, so its speeds come from the control and the
 * pad.
 */
#include "template/PlayerControl.h"
#include "support/RunnerBodyFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using PlayerControlTest = RunnerBodyFixture;

TEST_F(PlayerControlTest, PlayerControlRunsForwardSteersBySwipesAndKeepsAPadsKick) {
    Ground();
    // In the air at first, so no friction blurs the speeds it sets.
    SceneObject& player = Ball("Player", "Player", {0, 2, -5});
    PhysicsBody& body = *player.FindComponent<PhysicsBody>();
    body.useGravity = false;
    // Keeps the ball from rolling once it touches the ground.
    body.constraints.freezeRotationX = body.constraints.freezeRotationY = body.constraints.freezeRotationZ = true;
    PlayerControl& control = player.Add<PlayerControl>();
    control.playerRb = &body;
    control.motionForceVertical = 400;    // 8 m/s forward
    control.motionForceHorizontal = 100;
    // The trigger spans z 4.5 to 5.5. From z -5 at 8 m/s the ball reaches it in a little over a
    // second, well inside the 140 steps below.
    Pad({0, 0.25f, 5}, {4, 0.5f, 1}, 400);  // 8 m/s up

    Steps(5);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f) << "switched off until activated";
    control.ActivateControl();
    Input::state().Push(InputEvent::Down(0, {500, 500}));
    Steps(2);
    Input::state().Push(InputEvent::Move({520, 500}));  // 20 pixels: "Mouse X" 2, over a 1000-pixel screen
    Steps(1);
    EXPECT_FLOAT_EQ(control.motX, 2.0f);
    Steps(1);
    // That is 4 m/s sideways, from the 2 read one step earlier; by now motX itself is back to 0.
    EXPECT_NEAR(body.velocity().x, 2.0f * 100 * 0.02f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(control.motX, 0.0f) << "a finger held still steers nothing";

    // Set only now, so that the speeds above are measured without any fall.
    control.gravityForce = -20;
    float highest = 0.0f;
    float landedAt = 0.0f;
    for (int i = 0; i < 140; ++i) {
        Steps(1);
        // Heights count only past the pad's far edge at 5.5, so the starting height of 2 cannot
        // pass for a kick.
        if (player.transform().position().z > 6.0f) highest = std::max(highest, player.transform().position().y);
        landedAt = player.transform().position().y;
    }
    EXPECT_GT(highest, 1.0f) << "the kick carries past the step it came in";
    // A ball of radius 0.3 rests with its centre near 0.3.
    EXPECT_LT(landedAt, 0.4f) << "and the pull brings the runner back down";

    control.DeactivateControl();
    Steps(1);
    EXPECT_FALSE(control.isItEnabled);
    // The length covers all three axes, so sideways and upward motion must have stopped too.
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

}  // namespace
