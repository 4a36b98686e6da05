// The runner's clip events (a stumble's Stop, its ResumeMovement) keep firing
// after the run ended; they must never set a lost or reset runner moving.
#include "gameplay/PlayerAnimator.h"
#include "platform/physics/BoxShape.h"
#include "support/RunnerFixture.h"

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

}  // namespace
