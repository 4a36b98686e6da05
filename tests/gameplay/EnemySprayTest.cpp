/*
 * A full run is played here: a finger drags the aim marker, the stream hits an enemy and the
 * runner carries on past it. The fixture adds what a real hit needs, a trigger body on the water
 * and a road to run on. One test holds the spray on an enemy and follows the payment, the coin and
 * the run past the body. The other leaves the enemy standing and expects a single loss.
 */
#include "core/Money.h"
#include "core/Singleton.h"
#include "gameplay/CoinMover.h"
#include "gameplay/EnemyController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutRect.h"
#include "support/RunnerFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

// The runner rig with the game's water body: a kinematic trigger tagged
// "Projectile" along the stretched stream, out of the aim's way.
class EnemySprayTest : public RunnerFixture {
protected:
    EnemySprayTest() {
        // The prefab store is shared by the whole process, so it is emptied before and after each
        // test to keep prefabs from carrying over.
        PrefabLibrary::Clear();
        SceneObject& body = *scene.Find("Water Flow/Body");
        body.tag = "Projectile";
        body.layer = 2;
        scene.SuspendLifecycle();
        PhysicsBody& rb = body.Add<PhysicsBody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        BoxShape& box = body.Add<BoxShape>();
        box.isTrigger = true;
        // In the body's own space the box runs from y = 0 to 1.1, so it stretches with the body's
        // scale.
        box.center = {0, 0.55f, 0};
        box.size = {1, 1.1f, 1};
        scene.ResumeLifecycle();
        SceneObject& road = scene.CreateObject("Road");
        // The box is centred half its height below zero, which puts the road's surface at y = 0,
        // and it runs from z = -10 to 110.
        road.transform().SetPosition({0, -0.5f, 50});
        road.Add<BoxShape>().size = {10, 1, 120};
        config->InputSystem = {700.0f, 150.0f, 480.0f, 60.0f};
    }
    ~EnemySprayTest() override { PrefabLibrary::Clear(); }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(scene.Find("Main Camera")->FindComponent<Camera>()->WorldToScreenPoint(world));
    }
    glm::vec2 Marker() const { return glm::vec2(scene.Find("Aim Canvas/Aim")->transform().position()); }
};

TEST_F(EnemySprayTest, HoldingTheSprayOnAnEnemyDownsItPaysOnceAndSendsTheCoinToThePlayer) {
    SceneObject& enemy = scene.Spawn(*PrefabLibrary::Get("Enemy"));
    enemy.transform().SetPosition({0.5f, 0, 16});
    Frames(2, 0.02f);
    StartRun();
    EnemyController& controller = *enemy.FindComponent<EnemyController>();

    // The finger drags the marker onto the enemy's chest and holds it there.
    const glm::vec2 from{200, 200};
    Press(from);
    Frames(1, 0.02f);
    bool down = false;
    for (int i = 0; i < 40 && !down; ++i) {
        const glm::vec2 target = ScreenOf(enemy.transform().position() + glm::vec3(0, 1.3f, 0));
        // The start point cancels out, so the finger moves by the marker's remaining error. With
        // the finger at (200, 200), the marker at (300, 400) and the target at (340, 380), it goes
        // to (240, 180). The target is projected again each frame because the runner's advance
        // shifts it on screen.
        MoveTo(from + target - Marker() + (Input::mousePosition() - from));
        Frames(1, 0.02f);
        down = controller.isDown();
    }
    ASSERT_TRUE(down) << "the water stream reached the enemy and downed it";
    const glm::vec3 playerAtHit = player->transform().position();
    EXPECT_LT(follower->distance, 16.0f - 1.0f) << "before the player reached it";
    // The spray stays on the downed enemy for ten more frames, so a repeated payment would show in
    // the counter.
    Frames(10, 0.02f);
    Release();
    Frames(5, 0.02f);
    EXPECT_EQ(Singleton<Money>::Instance()->moneyCollectedThisLevel, config->GameSettings.moneyPerHit);
    EXPECT_EQ(enemy.tag, "Untagged");

    CoinMover* coin = enemy.FindInDescendants<CoinMover>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->player.Get(), &player->sceneObject());
    Frames(30, 0.02f);  // the flight takes 0.6 s from the coin's first frame
    // The runner keeps moving while the coin sets off, hence the half-metre tolerance.
    EXPECT_NEAR(glm::distance(coin->transform().position(), playerAtHit + glm::vec3(0, 0, 8)), 0.0f, 0.5f)
        << "8 m ahead of where the player stood";
    Frames(30, 0.02f);
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(outcome->losses, 0) << "running over the downed enemy loses nothing";
    Frames(60, 0.02f);
    EXPECT_GT(follower->distance, 17.0f) << "the player ran past it";
    EXPECT_EQ(outcome->losses, 0);
    EXPECT_EQ(Singleton<Money>::Instance()->moneyCollectedThisLevel, config->GameSettings.moneyPerHit);
}

TEST_F(EnemySprayTest, AStandingEnemyLosesTheLevel) {
    SceneObject& enemy = scene.Spawn(*PrefabLibrary::Get("Enemy"));
    enemy.transform().SetPosition({0, 0, 6});
    Frames(2, 0.02f);
    StartRun();
    // The loop ends at the first loss, and the 60 frames further down would expose a second one
    // from the same enemy.
    for (int i = 0; i < 60 && outcome->losses == 0; ++i) Frames(1, 0.02f);
    ASSERT_EQ(outcome->losses, 1) << "the runner entered its trigger";
    Frames(2, 0.02f);
    EXPECT_EQ(enemy.FindComponent<EnemyController>()->animator->currentStateName(), "Punch");
    Frames(60, 0.02f);
    EXPECT_EQ(outcome->losses, 1) << "one loss";
}

}  // namespace
