/*
 * Enemies are spawned from prefabs or assembled by hand, then stepped frame by frame to check
 * payment, coin flight, recolouring, ragdoll and chase. To down a prefab enemy, a test passes the
 * projectile shape straight to its AnimatorDisabler. A hand-built enemy has its Animator disabled
 * instead, and the enemy component reacts to that on a later frame. The helpers search whole
 * object trees, so effects on child objects are seen too. Payments go to one shared Money counter,
 * so a test that downs several enemies compares with a reading taken just before.
 */
#include "core/GameConfig.h"
#include "core/Money.h"
#include "core/Singleton.h"
#include "gameplay/AnimatorDisabler.h"
#include "gameplay/BodyPartShape.h"
#include "gameplay/CoinMover.h"
#include "gameplay/CubeCrashHandler.h"
#include "gameplay/EnemyController.h"
#include "gameplay/EnemyMover.h"
#include "gameplay/EnemyWithTorus.h"
#include "gameplay/HumanoidLook.h"
#include "gameplay/MovingEnemyAnimator.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RagdollPusher.h"
#include "platform/anim/Animator.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "support/WaterHitFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class EnemyTest : public WaterHitFixture {
protected:
    EnemyTest() {
        SceneObject& other = scene.CreateObject("Spray");
        // Parked 20 m below the origin so that it overlaps nothing by itself; it takes effect only
        // where a test hands it to a trigger handler.
        other.transform().SetPosition({0, -20, 0});
        notWater = &other.Add<BoxShape>();
        notWater->isTrigger = true;
        moneyPerHit = GameConfig::Instance()->GameSettings.moneyPerHit;
    }

    // The position is set after parenting. The scene owns the copy, so the reference is good only
    // until the copy or its parent is destroyed.
    SceneObject& Spawn(const char* prefab, glm::vec3 at, Transform* parent = nullptr) {
        const SceneObject* original = PrefabLibrary::Get(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        SceneObject& copy = scene.Spawn(*original, parent);
        copy.transform().SetPosition(at);
        return copy;
    }
    // A runner the enemies can find: kinematic body, capsule, no path.
    PlayerController& Player(glm::vec3 at) {
        // Components are added and filled in while the lifecycle is suspended, so that when they
        // start they find the body kinematic and the capsule already sized.
        scene.SuspendLifecycle();
        SceneObject& object = scene.CreateObject("Player");
        object.layer = 2;
        object.transform().SetPosition(at);
        PhysicsBody& body = object.Add<PhysicsBody>();
        body.isKinematic = true;
        body.useGravity = false;
        CapsuleShape& capsule = object.Add<CapsuleShape>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        PlayerController& player = object.Add<PlayerController>();
        player.playerCollider = &capsule;
        scene.ResumeLifecycle();
        return player;
    }
    // Every object has a Transform, so collecting transforms yields each object in the tree. The
    // search includes the root itself, which lets the tag checks cover it.
    static std::vector<SceneObject*> Tree(SceneObject& root) {
        std::vector<SceneObject*> all;
        for (Transform* t : root.FindAllInDescendants<Transform>()) all.push_back(&t->sceneObject());
        return all;
    }
    // Returns the first object with that exact name, or null if there is none, so pass only names
    // the prefab is known to have.
    static Transform* Bone(SceneObject& root, const char* name) {
        for (Transform* t : root.FindAllInDescendants<Transform>()) {
            if (t->sceneObject().name == name) return t;
        }
        return nullptr;
    }
    // Counts objects that carry a CoinMover, whatever their name, so a second coin from a repeated
    // hit would raise the result to 2.
    static int Coins(SceneObject& root) {
        int coins = 0;
        for (SceneObject* object : Tree(root)) coins += object->FindComponent<CoinMover>() ? 1 : 0;
        return coins;
    }
    int Counter() { return Singleton<Money>::Instance()->moneyCollectedThisLevel; }

    BoxShape* notWater = nullptr;
    int moneyPerHit = 0;
};

TEST_F(EnemyTest, TheWaterDownsAnEnemyOnceAndItPaysOnce) {
    Player({0, 0, -10});
    SceneObject& enemy = Spawn("Enemy", {0, 0, 5});
    Frames(3, 0.02f);
    AnimatorDisabler& disabler = *enemy.FindComponent<AnimatorDisabler>();
    EnemyController& controller = *enemy.FindComponent<EnemyController>();
    const std::vector<PhysicsBody*> bodies = enemy.FindAllInDescendants<PhysicsBody>();
    ASSERT_EQ(bodies.size(), 13u) << "the root's body and the twelve ragdoll parts";
    for (PhysicsBody* body : bodies) EXPECT_TRUE(body->isKinematic) << body->sceneObject().name << " carried by the skeleton";
    // Read before the hit as the reference for the collapse check, since the ragdoll moves this
    // same bone afterwards.
    const float standingHead = Bone(enemy, "Head")->position().y;

    // The handler is called directly with a shape that is not a projectile, so the only thing
    // under test is how the handler tells the two apart.
    disabler.OnTriggerEntered(*notWater);
    Frames(5, 0.02f);
    EXPECT_FALSE(controller.isDown()) << "only a projectile downs it";
    EXPECT_EQ(Counter(), 0);

    disabler.OnTriggerEntered(*projectile);
    EXPECT_TRUE(controller.isDown());
    EXPECT_FALSE(enemy.FindComponent<CapsuleShape>()->enabled());
    EXPECT_TRUE(enemy.FindComponent<PhysicsBody>()->isKinematic) << "the root stays where it is";
    // The ragdoll parts are released to physics while the root stays kinematic. The enemy's own
    // transform therefore keeps its place as the limbs fall.
    for (PhysicsBody* body : bodies) {
        if (body != enemy.FindComponent<PhysicsBody>()) { EXPECT_FALSE(body->isKinematic) << body->sceneObject().name; }
    }
    // Two seconds give a payment or coin repeated per frame plenty of time to show: the counter
    // must still equal one payment, not a hundred.
    Frames(100, 0.02f);  // the downed step runs every frame
    EXPECT_EQ(Counter(), moneyPerHit);
    EXPECT_EQ(Coins(enemy), 1);
    EXPECT_TRUE(controller.isCoinCreated);
    for (SceneObject* part : Tree(enemy)) EXPECT_EQ(part->tag, "Untagged") << part->name;
    const glm::vec4 grey = MaterialLibrary::Find(controller.greyMaterial)->color;
    for (BodyPartShape* part : enemy.FindAllInDescendants<BodyPartShape>()) {
        EXPECT_EQ(part->FindComponent<MeshRenderer>()->drawnMaterial().color, grey) << part->transform().parent()->sceneObject().name;
    }
    EXPECT_LT(Bone(enemy, "Head")->position().y, standingHead - 0.8f) << "the ragdoll collapsed";

    disabler.OnTriggerEntered(*projectile);
    Frames(10, 0.02f);
    EXPECT_EQ(Counter(), moneyPerHit) << "a second hit pays nothing";
    EXPECT_EQ(Coins(enemy), 1);
}

// Each case builds a bare enemy from one combination of body and material name. An empty name
// falls back to the built-in downed colour, a known name uses that material's colour, and an enemy
// with nothing to draw must still pay and lose its tag.
TEST_F(EnemyTest, TheRecolourFitsTheBodyAndSkipsAnEnemyWithoutOne) {
    struct Case {
        const char* name;
        bool parts, renderer;
        std::string greyMaterial;
        glm::vec4 expected;
    };
    const glm::vec4 asset = MaterialLibrary::Find("EnemyDowned")->color;
    const Case cases[] = {
        {"humanoid parts, no material", true, false, "", HumanoidLook::DOWNED_COLOR.ToVec4()},
        {"humanoid parts, grey material", true, false, "EnemyDowned", asset},
        {"one mesh, no material", false, true, "", HumanoidLook::DOWNED_COLOR.ToVec4()},
        {"one mesh, grey material", false, true, "EnemyDowned", asset},
        {"no renderer at all", false, false, "EnemyDowned", glm::vec4(0)},
    };
    for (const Case& c : cases) {
        const int before = Counter();
        scene.SuspendLifecycle();
        SceneObject& enemy = scene.CreateObject(c.name);
        enemy.tag = "Enemy";
        Animator& animator = enemy.Add<Animator>();
        EnemyController& controller = enemy.Add<EnemyController>();
        controller.animator = &animator;
        controller.greyMaterial = c.greyMaterial;
        SceneObject& body = scene.CreateObject("Body", &enemy.transform());
        body.tag = "Enemy";
        MeshRenderer* renderer = nullptr;
        if (c.parts) body.Add<BodyPartShape>().color = Color{0.9f, 0.2f, 0.2f, 1.0f};
        if (c.renderer) renderer = &body.Add<MeshRenderer>();
        scene.ResumeLifecycle();
        // The body part gets its MeshRenderer only once the lifecycle resumes, so this lookup
        // cannot move up beside the other one.
        if (c.parts) renderer = body.FindComponent<MeshRenderer>();
        // No hit is involved: the controller takes a disabled Animator as the sign that the enemy
        // is down.
        animator.SetEnabled(false);
        Frames(2, 0.02f);
        EXPECT_EQ(enemy.tag, "Untagged") << c.name;
        EXPECT_EQ(body.tag, "Untagged") << c.name;
        EXPECT_EQ(Counter(), before + moneyPerHit) << c.name << ": pays, coin template or not";
        if (renderer) { EXPECT_EQ(renderer->drawnMaterial().color, c.expected) << c.name; }
        // Removes the enemy before the next case, so that it cannot add to the next counter
        // reading.
        scene.Destroy(enemy);
    }
}

TEST_F(EnemyTest, AChaserWakesOnItsTriggerRunsAtThePlayerAndStopsWhenDowned) {
    PlayerController& player = Player({0, 0, -14});
    SceneObject& enemy = Spawn("ChasingEnemy", {0, 0, 0});
    EnemyMover& mover = *enemy.FindComponent<EnemyMover>();
    Frames(30, 0.02f);
    EXPECT_FALSE(mover.needToRun);
    EXPECT_NEAR(enemy.transform().position().z, 0.0f, 1e-5f) << "waits until woken";

    // The player runs into the wake trigger, 10 m ahead of the enemy's face.
    for (int i = 0; i < 30 && !mover.needToRun; ++i) {
        player.transform().Translate({0, 0, 0.2f});
        Frames(1, 0.02f);
    }
    ASSERT_TRUE(mover.needToRun) << "woken by the player entering its trigger";
    EXPECT_TRUE(enemy.FindComponent<EnemyController>()->animator->GetBool("Run"));
    EXPECT_LT(player.transform().position().z, -9.0f);

    const float gap = glm::distance(enemy.transform().position(), player.transform().position());
    // Ten frames are 0.2 s, so at 8 m/s the gap shrinks by 1.6 m. The player stands still, which
    // makes the whole change the enemy's own.
    Frames(10, 0.02f);
    EXPECT_NEAR(glm::distance(enemy.transform().position(), player.transform().position()), gap - 8.0f * 0.2f, 0.05f)
        << "8 m/s towards the player";
    // Two seconds allow up to 16 m of running, more than the gap that is left. One frame covers
    // 0.16 m, so a last step begun just beyond 1 m ends no nearer than about 0.84 m, which is why
    // the lower bound is 0.8.
    Frames(100, 0.02f);
    const float close = glm::distance(enemy.transform().position(), player.transform().position());
    EXPECT_LE(close, 1.0f);
    EXPECT_GT(close, 0.8f) << "stops about 1 m short";
    const glm::quat facing = enemy.transform().rotation();
    Frames(10, 0.02f);
    EXPECT_EQ(enemy.transform().rotation(), facing) << "within 1 m it neither moves nor turns";

    // Back off, down it: it neither follows nor wakes again.
    player.transform().SetPosition({0, 0, -20});
    enemy.FindComponent<AnimatorDisabler>()->OnTriggerEntered(*projectile);
    EXPECT_FALSE(mover.needToRun);
    EXPECT_FLOAT_EQ(mover.moveSpeed, 0.0f);
    const glm::vec3 downedAt = enemy.transform().position();
    // An explicit wake call after the hit must have no effect, otherwise a late trigger event
    // could set a downed enemy running.
    mover.StartChase();
    Frames(30, 0.02f);
    EXPECT_FALSE(mover.needToRun) << "a downed enemy is not woken";
    EXPECT_EQ(enemy.transform().position(), downedAt);
    for (SceneObject* part : Tree(enemy)) EXPECT_EQ(part->tag, "Untagged") << part->name << ": the wake trigger too";
}

TEST_F(EnemyTest, AStopEventLoosensTheChaserAndATorusEnemyKeepsItsLook) {
    Player({0, 0, -30});
    SceneObject& enemy = Spawn("ChasingEnemy", {0, 0, 0});
    Frames(2, 0.02f);
    EnemyMover& mover = *enemy.FindComponent<EnemyMover>();
    mover.StartChase();
    MovingEnemyAnimator& events = enemy.Add<MovingEnemyAnimator>();
    events.em = &mover;
    events.StopMovingEnemy();
    EXPECT_FALSE(mover.needToRun);
    // Unlike a hit, which leaves the root kinematic, the stop event releases every body, the
    // root's included.
    for (PhysicsBody* body : enemy.FindAllInDescendants<PhysicsBody>()) EXPECT_FALSE(body->isKinematic);

    scene.SuspendLifecycle();
    SceneObject& torus = scene.CreateObject("Torus");
    torus.tag = "Enemy";
    torus.Add<PhysicsBody>();
    torus.Add<BoxShape>();
    Animator& animator = torus.Add<Animator>();
    EnemyWithTorus& ring = torus.Add<EnemyWithTorus>();
    ring.animator = &animator;
    // Only the template's name is filled in, and that is enough for one coin to be created when
    // the ring goes down.
    ring.coin.name = "Coin";
    scene.ResumeLifecycle();
    Frames(2, 0.02f);
    // The body was added with default settings, so it is the enemy component that makes it
    // kinematic at start; going down reverses this.
    EXPECT_TRUE(torus.FindComponent<PhysicsBody>()->isKinematic);
    const int before = Counter();
    animator.SetEnabled(false);
    Frames(20, 0.02f);
    EXPECT_EQ(Counter(), before + moneyPerHit);
    EXPECT_EQ(Coins(torus), 1);
    EXPECT_EQ(torus.tag, "Enemy") << "keeps its tag";
    EXPECT_FALSE(torus.FindComponent<PhysicsBody>()->isKinematic);
}

TEST_F(EnemyTest, TheCoinFliesAheadOfThePlayerAndShrinks) {
    PlayerController& player = Player({1, 0, -3});
    SceneObject& enemy = Spawn("Enemy", {0, 0, 6});
    Frames(2, 0.02f);
    enemy.FindComponent<AnimatorDisabler>()->OnTriggerEntered(*projectile);
    Frames(1, 0.02f);
    CoinMover* coin = enemy.FindInDescendants<CoinMover>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().parent(), &enemy.transform());
    EXPECT_EQ(coin->player.Get(), &player.sceneObject());
    // With the frame before, 41 frames or 0.82 s have passed, beyond the 0.6 s flight. The player
    // never moves, so the target is exactly (1, 0, -3 + 8) and the tolerance can be tight.
    Frames(40, 0.02f);
    EXPECT_NEAR(glm::distance(coin->transform().position(), glm::vec3(1, 0, 5)), 0.0f, 1e-3f) << "player + 8 m along z";
    Frames(15, 0.02f);
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(0.0f)) << "stays, invisible";
    EXPECT_TRUE(coin->sceneObject().IsActiveSelf());
}

// Tweens and routines run outside the objects they act on, so destroying a level must also stop
// those still in progress. The test gets a coin flight and the fragment routines going, destroys
// their common parent and checks that both have ended.
TEST_F(EnemyTest, RebuildingTheLevelEndsItsCoinFlightsAndFragmentRoutines) {
    Player({0, 0, -3});
    SceneObject& level = scene.CreateObject("Level");
    SceneObject& enemy = Spawn("Enemy", {0, 0, 6}, &level.transform());
    Spawn("BreakableCube", {3, 0.6f, 6}, &level.transform());
    Frames(2, 0.02f);
    enemy.FindComponent<AnimatorDisabler>()->OnTriggerEntered(*projectile);
    Frames(2, 0.02f);
    CubeCrashHandler* cube = level.FindInDescendants<CubeCrashHandler>();
    ASSERT_NE(cube, nullptr);
    Collision blow;
    // An impulse of 100 over a 0.02 s step reads as a force of 5000, far more than the cube needs
    // to break.
    blow.impulse = {0, 0, 100};
    cube->OnCollisionBegan(blow);
    ASSERT_TRUE(cube->isBroken());
    // The handle is kept by value because the coin itself is gone when the flight is checked
    // again.
    const Sequence flight = enemy.FindInDescendants<CoinMover>()->flight();
    ASSERT_TRUE(flight.IsActive());
    const size_t routines = scene.routines().RunningCount();
    EXPECT_GE(routines, 8u) << "one per fragment";
    Ref<SceneObject> fragments = scene.Find("Level/Fragments");
    ASSERT_TRUE(fragments) << "the fragments fly on in the level";

    scene.Destroy(level);
    Frames(1, 0.02f);
    EXPECT_FALSE(flight.IsActive()) << "the coin's flight ended with it";
    // The exact difference shows that the eight fragment routines ended and that no unrelated
    // routine was stopped with them.
    EXPECT_EQ(scene.routines().RunningCount(), routines - 8) << "the fragments' routines ended with the cube";
    EXPECT_FALSE(fragments);
    Frames(150, 0.02f);  // past the fragments' two seconds: nothing left to touch
}

}  // namespace

// The runner is moved by hand through a settled ragdoll, and each frame the parts found inside its
// legs are counted. A low count alone could also mean that the body was merely missed, so the test
// also wants most parts pushed forward.
TEST_F(EnemyTest, ADownedRagdollIsShovedAsideByThePlayerRunningThroughIt) {
    PlayerController& player = Player({0, 0, 1});
    player.sceneObject().Add<RagdollPusher>();
    SceneObject& enemy = Spawn("Enemy", {0, 0, 4});
    Frames(3, 0.02f);
    enemy.FindComponent<AnimatorDisabler>()->OnTriggerEntered(*projectile);
    Frames(150, 0.02f);  // it lies still on the road
    std::vector<PhysicsBody*> parts;
    for (PhysicsBody* body : enemy.FindAllInDescendants<PhysicsBody>()) {
        // The root's body is still kinematic after the hit, so this filter leaves just the twelve
        // loose parts.
        if (!body->isKinematic) parts.push_back(body);
    }
    ASSERT_EQ(parts.size(), 12u);
    for (PhysicsBody* part : parts) EXPECT_EQ(part->sceneObject().layer, RagdollPusher::RAGDOLL_LAYER);
    Transform& runner = player.transform();
    int inside = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // At 10 m/s each frame advances 0.2 m, so 40 frames lead from z = 1 to 9, right across the
        // enemy at z = 4.
        runner.SetPosition(runner.position() + glm::vec3(0, 0, 10.0f * 0.02f));
        Frames(1, 0.02f);
        const glm::vec3 feet = runner.position();
        for (PhysicsBody* part : parts) {
            // Within the runner's legs, from its feet to its knees.
            const glm::vec3 d = part->transform().position() - feet;
            // The window is 0.4 m deep and the runner moves 0.2 m a frame, so a limb lying still
            // in its path would be counted about twice.
            if (std::abs(d.x) < 0.25f && std::abs(d.z) < 0.2f && d.y < 0.6f) ++inside;
        }
    }
    int ahead = 0;
    // The enemy stood at z = 4, so a part beyond 4.5 counts as pushed. At least seven of the
    // twelve must get there.
    for (PhysicsBody* part : parts) ahead += part->transform().position().z > 4.5f ? 1 : 0;
    EXPECT_GT(runner.position().z, 8.5f);
    // The capsule alone lets 9 part-frames through here: it rides over the limbs.
    EXPECT_LE(inside, 4) << "part-frames inside the runner's legs";
    EXPECT_GT(ahead, 6) << "the body was shoved along the road";
}
