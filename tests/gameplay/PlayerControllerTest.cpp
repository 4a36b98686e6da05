/*
 * Puts the runner through waiting, contacts, resets and aiming, and reads back its speed,
 * animation state, water level and the counts of wins and losses. Most contacts are direct calls
 * to the trigger and collision handlers with volumes parked to the side, so each test decides when
 * a contact happens; one test runs into a real finish volume instead. Wins and the start of a run
 * come after a delay, so frames are stepped past it before the result is read. The player, tank
 * and outcome are shared through the fixture, and loops over several cases reset them before each
 * one.
 */
#include "gameplay/ChasingEnemy.h"
#include "gameplay/PunchingEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "support/RunnerFixture.h"
#include "tutorial/Tutorial.h"

#include <cmath>

using namespace engine;
using namespace splashrun;

namespace {

// Counts the calls and does nothing else, so a contact's effect on the enemy can be checked
// without a real punch.
class FakePuncher final : public PunchingEnemy {
public:
    void Punch() override { ++punches; }
    int punches = 0;
};
// The same for the chase: the call is counted and the enemy stays where it is.
class FakeChaser final : public ChasingEnemy {
public:
    void StartChase() override { ++chases; }
    int chases = 0;
};

class PlayerControllerTest : public RunnerFixture {
protected:
    // The tag also serves as the object's name. The scene owns the object, so the returned
    // reference lasts only until the object is destroyed, which picking up a collectable does.
    Collider& Volume(const std::string& tag, bool trigger = true) {
        SceneObject& object = scene.CreateObject(tag);
        object.tag = tag;
        object.transform().SetPosition({20, 0, 0});  // away from the player: only direct calls touch it
        BoxShape& box = object.Add<BoxShape>();
        box.isTrigger = trigger;
        return box;
    }
    float z() const { return player->transform().position().z; }
};

TEST_F(PlayerControllerTest, StandsStillUntilTheOverlayGoesOffThenRunsATenthOfASecondLater) {
    SceneObject& overlay = scene.CreateObject("Tutorial Overlay");
    overlay.Add<Tutorial>();
    Frames(50, 0.02f);
    EXPECT_FLOAT_EQ(z(), 0.0f);
    EXPECT_FALSE(player->isPlayerControlActive);

    // Switching the overlay off is what begins the delay; nothing in the test calls the player
    // itself.
    overlay.Activate(false);
    Frames(4, 0.02f);  // 0.08 s
    EXPECT_FALSE(player->isPlayerControlActive);
    EXPECT_FLOAT_EQ(z(), 0.0f);
    Frames(2, 0.02f);  // 0.12 s
    EXPECT_TRUE(player->isPlayerControlActive);
    EXPECT_FLOAT_EQ(follower->followSpeed, player->speedMotion);
    EXPECT_TRUE(player->animator->GetBool("Run"));
    // The runner may already have moved in the frame that started it, so the distance is measured
    // from here. Fifty frames of 0.02 s make one second, and the distance equals the speed.
    const float started = z();
    Frames(50, 0.02f);
    EXPECT_NEAR(z() - started, player->speedMotion * 1.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, QuittingWithTheOverlayUpStartsNothing) {
    SceneObject& overlay = scene.CreateObject("Tutorial Overlay");
    overlay.Add<Tutorial>();
    Frames(2, 0.02f);
    // Other routines may be running already, so the count is compared with this one and not with
    // zero.
    const size_t before = scene.routines().RunningCount();
    scene.Quit();
    EXPECT_EQ(scene.routines().RunningCount(), before) << "the teardown's disable must not start the run";
}

TEST_F(PlayerControllerTest, APendingActivationDoesNotMoveALostOrResetPlayer) {
    for (const bool lose : {true, false}) {
        player->ResetPlayer();
        player->ActivateControlsAfterTime(0.1f);
        // 0.04 s in, the activation is still pending. The 0.4 s stepped after the loss or reset
        // would let it fire if it had not been dropped.
        Frames(2, 0.02f);
        if (lose) player->OnTriggerEntered(Volume("Enemy"));
        else player->ResetPlayer();
        Frames(20, 0.02f);
        EXPECT_FALSE(player->isPlayerControlActive) << (lose ? "lost" : "reset");
        EXPECT_FLOAT_EQ(follower->followSpeed, 0.0f) << (lose ? "lost" : "reset");
    }
}

TEST_F(PlayerControllerTest, EachTagHasItsEffect) {
    // One contact and all that may follow from it. Each row states the effects that must not
    // happen as well as those that must.
    struct Case {
        const char* tag;
        bool trigger;
        bool withEnemyComponent;
        int losses, wins, punches, chases;
        float water;          // tank level after, from 1.0
        bool otherDestroyed;
        bool colliderOn;
    };
    // The Collectable row, for example, takes the tank from 1.0 to 1.5, destroys the object and
    // leaves the player's collider on. Losing and winning both switch that collider off.
    const Case cases[] = {
        {"Enemy", true, true, 1, 0, 1, 0, 1.0f, false, false},
        {"Enemy", true, false, 1, 0, 0, 0, 1.0f, false, false},  // no enemy component: still loses
        {"Enemy", false, true, 1, 0, 1, 0, 1.0f, false, false},
        {"Obstacle", false, false, 1, 0, 0, 0, 1.0f, false, false},
        {"Obstacle", true, false, 0, 0, 0, 0, 1.0f, false, true},  // entering its volume is nothing
        {"Finish", true, false, 0, 1, 0, 0, 1.0f, false, false},
        {"Collectable", true, false, 0, 0, 0, 0, 1.5f, true, true},
        {"Jump", true, false, 0, 0, 0, 0, 1.0f, false, true},
        {"TriggerToMoveEnemy", true, true, 0, 0, 0, 1, 1.0f, false, true},
        {"TriggerToMoveEnemy", true, false, 0, 0, 0, 0, 1.0f, false, true},  // no mover: nothing
        {"Untagged", true, false, 0, 0, 0, 0, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.tag) + (c.trigger ? " trigger" : " collision") +
                                 (c.withEnemyComponent ? " with component" : "");
        // A row can leave the player lost, finished or with its collider off, so each one starts
        // from a reset and a fresh run.
        player->ResetPlayer();
        StartRun();
        outcome->wins = outcome->losses = 0;
        // Adds exactly the difference to 1.0. From a full tank of 2.0 the change is -1.0.
        tank->ChangeWaterAmount(1.0f - tank->currentWaterAmount);
        Collider& other = Volume(c.tag, c.trigger);
        SceneObject& object = other.sceneObject();
        FakePuncher* puncher = nullptr;
        FakeChaser* chaser = nullptr;
        if (c.withEnemyComponent && std::string(c.tag) == "Enemy") puncher = &object.Add<FakePuncher>();
        // The chaser goes on the parent of the touched volume, not on the volume itself, so the
        // player has to look up the tree to find it.
        if (c.withEnemyComponent && std::string(c.tag) == "TriggerToMoveEnemy") {
            SceneObject& enemy = scene.CreateObject("Chaser");
            chaser = &enemy.Add<FakeChaser>();
            object.transform().SetParent(&enemy.transform());
        }
        // Turns false once the object is destroyed, which the plain reference above cannot show.
        // After the frames below, only this may be used to ask about the object.
        Ref<SceneObject> otherRef(object);
        if (c.trigger) {
            player->OnTriggerEntered(other);
        } else {
            // Built by hand with just the collider and the object filled in.
            Collision collision;
            collision.collider = &other;
            collision.sceneObject = &object;
            player->OnCollisionBegan(collision);
        }
        // The jump is over long before the end of this case, so its state is read after a few
        // frames. Together with the 52 below, 55 frames make 1.1 s.
        Frames(3, 0.02f);
        if (std::string(c.tag) == "Jump") { EXPECT_EQ(player->animator->currentStateName(), "Jump") << what; }
        Frames(52, 0.02f);  // past the finish's second
        EXPECT_EQ(outcome->losses, c.losses) << what;
        EXPECT_EQ(outcome->wins, c.wins) << what;
        // The fakes can still be read here because the one row that destroys its object has no
        // enemy component.
        if (puncher) { EXPECT_EQ(puncher->punches, c.punches) << what; }
        if (chaser) { EXPECT_EQ(chaser->chases, c.chases) << what; }
        EXPECT_FLOAT_EQ(tank->currentWaterAmount, c.water) << what;
        EXPECT_EQ(!otherRef, c.otherDestroyed) << what;
        EXPECT_EQ(player->playerCollider->enabled(), c.colliderOn) << what;
        if (c.losses) {
            EXPECT_FALSE(player->isPlayerControlActive) << what;
            EXPECT_FLOAT_EQ(follower->followSpeed, 0.0f) << what;
            EXPECT_EQ(player->animator->currentStateName(), "Die") << what;
        }
        if (c.wins) {
            EXPECT_FLOAT_EQ(follower->followSpeed, player->speedMotion) << "the finish keeps the player moving";
            EXPECT_FALSE(player->animator->GetBool("Run")) << what;
        }
        if (otherRef) scene.Destroy(*otherRef);
    }
}

TEST_F(PlayerControllerTest, ACollectableTouchedTwiceInOneStepRefillsOnce) {
    tank->ChangeWaterAmount(-2.0f);  // level 0
    Collider& drop = Volume("Collectable");
    player->OnTriggerEntered(drop);
    // No frame passes between the two calls, as when two contacts arrive in one physics step. The
    // second must add nothing, so the level is 0.5 and not 1.0.
    player->OnTriggerEntered(drop);
    EXPECT_FLOAT_EQ(tank->currentWaterAmount, 0.5f);
}

TEST_F(PlayerControllerTest, OnceLostNoLaterContactWins) {
    StartRun();
    player->OnTriggerEntered(Volume("Enemy"));
    player->OnTriggerEntered(Volume("Finish"));
    // 1.2 s, longer than the finish's delay, so a win that had been started would show.
    Frames(60, 0.02f);
    EXPECT_EQ(outcome->losses, 1);
    EXPECT_EQ(outcome->wins, 0);
}

TEST_F(PlayerControllerTest, RunningIntoTheFinishVolumeWinsOneSecondLater) {
    SceneObject& finish = scene.CreateObject("Finish");
    finish.tag = "Finish";
    finish.transform().SetPosition({0, 1, 5});
    BoxShape& box = finish.Add<BoxShape>();
    box.isTrigger = true;
    box.size = {6, 3, 1};
    StartRun();
    // The win is due a second after entry. At 0.6 s it cannot have come yet, and the 50 frames
    // that follow add a full second, enough for an entry at any point so far.
    Frames(30, 0.02f);  // 0.6 s: past z = 5
    EXPECT_FALSE(player->playerCollider->enabled()) << "the finish was entered";
    EXPECT_EQ(outcome->wins, 0);
    Frames(50, 0.02f);
    EXPECT_EQ(outcome->wins, 1);
}

TEST_F(PlayerControllerTest, ResetReturnsToThePathStartIdleWithAFullTank) {
    StartRun();
    Frames(20, 0.02f);
    player->OnTriggerEntered(Volume("Enemy"));
    tank->ChangeWaterAmount(-3.0f);
    // Without a runner that has moved, the return to 0 below would prove nothing.
    ASSERT_GT(z(), 0.0f);
    player->ResetPlayer();
    EXPECT_FLOAT_EQ(z(), 0.0f);
    EXPECT_FLOAT_EQ(follower->distance, 0.0f);
    EXPECT_FLOAT_EQ(follower->followSpeed, 0.0f);
    EXPECT_TRUE(player->playerCollider->enabled());
    EXPECT_FALSE(player->animator->GetBool("Run"));
    EXPECT_FLOAT_EQ(tank->currentWaterAmount, 2.0f);
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(z(), 0.0f) << "idle until activated";
}

TEST_F(PlayerControllerTest, CameraKeepsItsOffsetFromThePlayer) {
    StartRun();
    Frames(37, 1.0f / 60.0f);
    const glm::vec3 p = player->transform().position();
    const glm::vec3 c = scene.Find("Main Camera")->transform().position();
    EXPECT_NEAR(c.x, p.x, 1e-4f);
    EXPECT_NEAR(c.y, p.y + 5.81f, 1e-4f);
    EXPECT_NEAR(c.z, p.z - 6.74f, 1e-4f);
}

// One second of aiming at a fixed screen point, at a given frame rate.
glm::quat SpineAfterOneSecond(float hz) {
    // Each rate gets its own engine and scene, so no clock or pose carries over from the run
    // before.
    Engine engine;
    Scene scene;
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 5.81f, -6.74f});
    cameraObject.transform().SetEulerAngles({20, 0, 0});
    Camera& camera = cameraObject.Add<Camera>();
    SceneObject& playerObject = scene.CreateObject("Player");
    SceneObject& spine = scene.CreateObject("Spine", &playerObject.transform());
    PlayerController& player = playerObject.Add<PlayerController>();
    player.playerSpinePointToRotate = &spine;
    player.speedRot = 3.0f;
    player.offsetY = 15.0f;
    // Frames times frame length is one second at any rate, for example 144 frames of 1/144 s.
    // Rounding keeps a frame from being lost to truncation.
    const int frames = static_cast<int>(std::lround(hz));
    MainLoop loop(scene);
    for (int i = 0; i < frames; ++i) {
        // The frame runs first because the aiming call takes no time step of its own and has to go
        // by the current frame's length.
        loop.RunFrame(1.0f / hz);
        player.RotatePlayerForAiming(camera, {400, 700, 0});
    }
    return spine.transform().rotation();
}

TEST(PlayerSpineTest, TurnsTheSameAt30And60And144Hz) {
    const glm::quat at60 = SpineAfterOneSecond(60.0f);
    for (const float hz : {30.0f, 144.0f}) {
        const glm::quat other = SpineAfterOneSecond(hz);
        EXPECT_GT(std::abs(glm::dot(at60, other)), 1.0f - 1e-6f) << hz << " Hz";
    }
    // A spine that never moved would pass the comparisons above. Below 0.999 means a turn of more
    // than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(at60, glm::quat(1, 0, 0, 0))), 0.999f) << "the spine did turn";
}

TEST_F(PlayerControllerTest, ZeroOrVerticalLookKeepsThePreviousTarget) {
    Camera& camera = *scene.Find("Main Camera")->FindComponent<Camera>();
    Transform& spine = scene.Find("Player/Hips/Spine")->transform();
    Frames(1, 0.02f);
    // No frames pass between these calls, so each turns by the same step of 0.02 s until the spine
    // has settled on its target.
    for (int i = 0; i < 200; ++i) player->RotatePlayerForAiming(camera, {400, 700, 0});
    const glm::quat settled = spine.rotation();
    struct Case {
        const char* name;
        glm::vec3 position, euler;
    };
    // Centre of the screen: the aimed point is 10 units along the view axis.
    const Case cases[] = {{"zero", {0, 10, 0}, {90, 0, 0}}, {"straight up", {0, 0, 0}, {-90, 0, 0}}};
    for (const Case& c : cases) {
        camera.transform().SetPosition(c.position);
        camera.transform().SetEulerAngles(c.euler);
        player->RotatePlayerForAiming(camera, {270, 480, 0});
        const glm::quat q = spine.rotation();
        // Normalising a look of zero length would give NaN, which would then stay in the spine's
        // rotation. Keeping the old target leaves the settled pose unchanged.
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z)) << c.name;
        EXPECT_GT(std::abs(glm::dot(q, settled)), 1.0f - 1e-5f) << c.name;
    }
}

}  // namespace
