// The runner's clip events (a stumble's Stop, its ResumeMovement) keep firing
// after the run ended; they must never set a lost or reset runner moving.
#include "gameplay/PlayerAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxShape.h"
#include "support/RunnerFixture.h"

#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class PlayerAnimatorTest : public RunnerFixture {
protected:
    PlayerAnimatorTest() {
        animator = &player->sceneObject().Add<PlayerAnimator>();
        animator->player = player;
    }
    float z() const { return player->transform().position().z; }
    PlayerAnimator* animator = nullptr;
};

TEST_F(PlayerAnimatorTest, ClipEventsPaceARunningPlayer) {
    StartRun();
    animator->Stop();
    EXPECT_FLOAT_EQ(follower->followSpeed, PlayerAnimator::STOP_SPEED);
    animator->ResumeMovement();
    EXPECT_FLOAT_EQ(follower->followSpeed, PlayerAnimator::RESUME_SPEED);
}

TEST_F(PlayerAnimatorTest, ClipEventsAfterALossOrAResetMoveNothing) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset after a loss, waiting for the overlay" : "after a loss");
        player->ResetPlayer();
        StartRun();
        SceneObject& enemy = scene.CreateObject("Enemy");
        enemy.tag = "Enemy";
        enemy.transform().SetPosition({20, 0, 0});
        BoxShape& volume = enemy.Add<BoxShape>();
        volume.isTrigger = true;
        player->OnTriggerEntered(volume);
        if (reset) player->ResetPlayer();
        ASSERT_FALSE(player->isPlayerControlActive);
        const float stoppedAt = z();
        animator->ResumeMovement();
        animator->Stop();
        animator->ResumeMovement();
        EXPECT_FLOAT_EQ(follower->followSpeed, 0.0f);
        Frames(30, 0.02f);
        EXPECT_FLOAT_EQ(z(), stoppedAt) << "the runner moved after its run ended";
        scene.Destroy(enemy);
    }
}

// The shipped jump: the runner plants its feet at 0.1 s (Stop) and springs
// off at 0.2 s (ResumeMovement), each once per jump, whatever the frame length.
TEST_F(PlayerAnimatorTest, TheJumpClipStopsAndResumesTheRunOnceAtItsTimes) {
    for (const float dt : {1.0f / 60.0f, 0.045f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        player->ResetPlayer();
        StartRun();
        Frames(30, dt);  // into the running pose
        Animator* clips = player->sceneObject().FindComponent<Animator>();
        ASSERT_TRUE(clips);
        clips->SetTrigger("Jump");
        struct Change {
            float at, speed;
        };
        std::vector<Change> changes;
        float last = follower->followSpeed, elapsed = 0.0f;
        for (int i = 0; i < static_cast<int>(1.5f / dt); ++i) {
            Frames(1, dt);
            elapsed += dt;
            if (follower->followSpeed != last) changes.push_back({elapsed, last = follower->followSpeed});
        }
        ASSERT_EQ(changes.size(), 2u) << "one Stop and one ResumeMovement";
        EXPECT_FLOAT_EQ(changes[0].speed, PlayerAnimator::STOP_SPEED);
        EXPECT_FLOAT_EQ(changes[1].speed, PlayerAnimator::RESUME_SPEED);
        // The clip starts on the frame the trigger is taken, one frame after it is set.
        EXPECT_NEAR(changes[0].at, 0.1f + dt, dt + 1e-4f);
        EXPECT_NEAR(changes[1].at, 0.2f + dt, dt + 1e-4f);
        EXPECT_EQ(clips->currentStateName(), "Run") << "back to running once the jump ends";
    }
}

}  // namespace
