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
#include "platform/anim/Animator.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameFixture.h"

namespace {

class EnemyTest : public GameFixture {
protected:
    EnemyTest() {
        PrefabLibrary::Clear();
        scene.GetSystem<PhysicsWorld>();
        GameObject& ground = scene.CreateGameObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        GameObject& water = scene.CreateGameObject("Water");
        water.tag = "Projectile";
        water.transform().SetPosition({0, -20, 0});
        projectile = &water.AddComponent<BoxCollider>();
        projectile->isTrigger = true;
        GameObject& other = scene.CreateGameObject("Spray");
        other.transform().SetPosition({0, -20, 0});
        notWater = &other.AddComponent<BoxCollider>();
        notWater->isTrigger = true;
        moneyPerHit = GameConfig::Instance()->GameSettings.moneyPerHit;
    }
    ~EnemyTest() override { PrefabLibrary::Clear(); }

    GameObject& Spawn(const char* prefab, glm::vec3 at, Transform* parent = nullptr) {
        const GameObject* original = PrefabLibrary::Get(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        GameObject& copy = scene.Instantiate(*original, parent);
        copy.transform().SetPosition(at);
        return copy;
    }
    // A runner the enemies can find: kinematic body, capsule, no path.
    PlayerController& Player(glm::vec3 at) {
        scene.SuspendLifecycle();
        GameObject& object = scene.CreateGameObject("Player");
        object.layer = 2;
        object.transform().SetPosition(at);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        PlayerController& player = object.AddComponent<PlayerController>();
        player.playerCollider = &capsule;
        scene.ResumeLifecycle();
        return player;
    }
    static std::vector<GameObject*> Tree(GameObject& root) {
        std::vector<GameObject*> all;
        for (Transform* t : root.GetComponentsInChildren<Transform>()) all.push_back(&t->gameObject());
        return all;
    }
    static Transform* Bone(GameObject& root, const char* name) {
        for (Transform* t : root.GetComponentsInChildren<Transform>()) {
            if (t->gameObject().name == name) return t;
        }
        return nullptr;
    }
    static int Coins(GameObject& root) {
        int coins = 0;
        for (GameObject* object : Tree(root)) coins += object->GetComponent<CoinMover>() ? 1 : 0;
        return coins;
    }
    int Counter() { return Singleton<Money>::Instance()->moneyCollectedThisLevel; }

    BoxCollider* projectile = nullptr;
    BoxCollider* notWater = nullptr;
    int moneyPerHit = 0;
};

TEST_F(EnemyTest, TheWaterDownsAnEnemyOnceAndItPaysOnce) {
    Player({0, 0, -10});
    GameObject& enemy = Spawn("Enemy", {0, 0, 5});
    Frames(3, 0.02f);
    AnimatorDisabler& disabler = *enemy.GetComponent<AnimatorDisabler>();
    EnemyController& controller = *enemy.GetComponent<EnemyController>();
    const std::vector<Rigidbody*> bodies = enemy.GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(bodies.size(), 13u) << "the root's body and the twelve ragdoll parts";
    for (Rigidbody* body : bodies) EXPECT_TRUE(body->isKinematic) << body->gameObject().name << " carried by the skeleton";
    const float standingHead = Bone(enemy, "Head")->position().y;

    disabler.OnTriggerEnter(*notWater);
    Frames(5, 0.02f);
    EXPECT_FALSE(controller.isDown()) << "only a projectile downs it";
    EXPECT_EQ(Counter(), 0);

    disabler.OnTriggerEnter(*projectile);
    EXPECT_TRUE(controller.isDown());
    EXPECT_FALSE(enemy.GetComponent<CapsuleCollider>()->enabled());
    EXPECT_TRUE(enemy.GetComponent<Rigidbody>()->isKinematic) << "the root stays where it is";
    for (Rigidbody* body : bodies) {
        if (body != enemy.GetComponent<Rigidbody>()) EXPECT_FALSE(body->isKinematic) << body->gameObject().name;
    }
    Frames(100, 0.02f);  // the downed step runs every frame
    EXPECT_EQ(Counter(), moneyPerHit);
    EXPECT_EQ(Coins(enemy), 1);
    EXPECT_TRUE(controller.isCoinCreated);
    for (GameObject* part : Tree(enemy)) EXPECT_EQ(part->tag, "Untagged") << part->name;
    const glm::vec4 grey = MaterialLibrary::Find(controller.greyMaterial)->color;
    for (BodyPartShape* part : enemy.GetComponentsInChildren<BodyPartShape>()) {
        EXPECT_EQ(part->GetComponent<MeshRenderer>()->drawnMaterial().color, grey) << part->transform().parent()->gameObject().name;
    }
    EXPECT_LT(Bone(enemy, "Head")->position().y, standingHead - 0.8f) << "the ragdoll collapsed";

    disabler.OnTriggerEnter(*projectile);
    Frames(10, 0.02f);
    EXPECT_EQ(Counter(), moneyPerHit) << "a second hit pays nothing";
    EXPECT_EQ(Coins(enemy), 1);
}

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
        GameObject& enemy = scene.CreateGameObject(c.name);
        enemy.tag = "Enemy";
        Animator& animator = enemy.AddComponent<Animator>();
        EnemyController& controller = enemy.AddComponent<EnemyController>();
        controller.animator = &animator;
        controller.greyMaterial = c.greyMaterial;
        GameObject& body = scene.CreateGameObject("Body", &enemy.transform());
        body.tag = "Enemy";
        MeshRenderer* renderer = nullptr;
        if (c.parts) body.AddComponent<BodyPartShape>().color = Color{0.9f, 0.2f, 0.2f, 1.0f};
        if (c.renderer) renderer = &body.AddComponent<MeshRenderer>();
        scene.ResumeLifecycle();
        if (c.parts) renderer = body.GetComponent<MeshRenderer>();
        animator.SetEnabled(false);
        Frames(2, 0.02f);
        EXPECT_EQ(enemy.tag, "Untagged") << c.name;
        EXPECT_EQ(body.tag, "Untagged") << c.name;
        EXPECT_EQ(Counter(), before + moneyPerHit) << c.name << ": pays, coin template or not";
        if (renderer) EXPECT_EQ(renderer->drawnMaterial().color, c.expected) << c.name;
        scene.Destroy(enemy);
    }
}

TEST_F(EnemyTest, AChaserWakesOnItsTriggerRunsAtThePlayerAndStopsWhenDowned) {
    PlayerController& player = Player({0, 0, -14});
    GameObject& enemy = Spawn("ChasingEnemy", {0, 0, 0});
    EnemyMover& mover = *enemy.GetComponent<EnemyMover>();
    Frames(30, 0.02f);
    EXPECT_FALSE(mover.needToRun);
    EXPECT_NEAR(enemy.transform().position().z, 0.0f, 1e-5f) << "waits until woken";

    // The player runs into the wake trigger, 10 m ahead of the enemy's face.
    for (int i = 0; i < 30 && !mover.needToRun; ++i) {
        player.transform().Translate({0, 0, 0.2f});
        Frames(1, 0.02f);
    }
    ASSERT_TRUE(mover.needToRun) << "woken by the player entering its trigger";
    EXPECT_TRUE(enemy.GetComponent<EnemyController>()->animator->GetBool("Run"));
    EXPECT_LT(player.transform().position().z, -9.0f);

    const float gap = glm::distance(enemy.transform().position(), player.transform().position());
    Frames(10, 0.02f);
    EXPECT_NEAR(glm::distance(enemy.transform().position(), player.transform().position()), gap - 8.0f * 0.2f, 0.05f)
        << "8 m/s towards the player";
    Frames(100, 0.02f);
    const float close = glm::distance(enemy.transform().position(), player.transform().position());
    EXPECT_LE(close, 1.0f);
    EXPECT_GT(close, 0.8f) << "stops about 1 m short";
    const glm::quat facing = enemy.transform().rotation();
    Frames(10, 0.02f);
    EXPECT_EQ(enemy.transform().rotation(), facing) << "within 1 m it neither moves nor turns";

    // Back off, down it: it neither follows nor wakes again.
    player.transform().SetPosition({0, 0, -20});
    enemy.GetComponent<AnimatorDisabler>()->OnTriggerEnter(*projectile);
    EXPECT_FALSE(mover.needToRun);
    EXPECT_FLOAT_EQ(mover.moveSpeed, 0.0f);
    const glm::vec3 downedAt = enemy.transform().position();
    mover.StartChase();
    Frames(30, 0.02f);
    EXPECT_FALSE(mover.needToRun) << "a downed enemy is not woken";
    EXPECT_EQ(enemy.transform().position(), downedAt);
    for (GameObject* part : Tree(enemy)) EXPECT_EQ(part->tag, "Untagged") << part->name << ": the wake trigger too";
}

TEST_F(EnemyTest, AStopEventLoosensTheChaserAndATorusEnemyKeepsItsLook) {
    Player({0, 0, -30});
    GameObject& enemy = Spawn("ChasingEnemy", {0, 0, 0});
    Frames(2, 0.02f);
    EnemyMover& mover = *enemy.GetComponent<EnemyMover>();
    mover.StartChase();
    MovingEnemyAnimator& events = enemy.AddComponent<MovingEnemyAnimator>();
    events.em = &mover;
    events.StopMovingEnemy();
    EXPECT_FALSE(mover.needToRun);
    for (Rigidbody* body : enemy.GetComponentsInChildren<Rigidbody>()) EXPECT_FALSE(body->isKinematic);

    scene.SuspendLifecycle();
    GameObject& torus = scene.CreateGameObject("Torus");
    torus.tag = "Enemy";
    torus.AddComponent<Rigidbody>();
    torus.AddComponent<BoxCollider>();
    Animator& animator = torus.AddComponent<Animator>();
    EnemyWithTorus& ring = torus.AddComponent<EnemyWithTorus>();
    ring.animator = &animator;
    ring.coin.name = "Coin";
    scene.ResumeLifecycle();
    Frames(2, 0.02f);
    EXPECT_TRUE(torus.GetComponent<Rigidbody>()->isKinematic);
    const int before = Counter();
    animator.SetEnabled(false);
    Frames(20, 0.02f);
    EXPECT_EQ(Counter(), before + moneyPerHit);
    EXPECT_EQ(Coins(torus), 1);
    EXPECT_EQ(torus.tag, "Enemy") << "keeps its tag";
    EXPECT_FALSE(torus.GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(EnemyTest, TheCoinFliesAheadOfThePlayerAndShrinks) {
    PlayerController& player = Player({1, 0, -3});
    GameObject& enemy = Spawn("Enemy", {0, 0, 6});
    Frames(2, 0.02f);
    enemy.GetComponent<AnimatorDisabler>()->OnTriggerEnter(*projectile);
    Frames(1, 0.02f);
    CoinMover* coin = enemy.GetComponentInChildren<CoinMover>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().parent(), &enemy.transform());
    EXPECT_EQ(coin->player.Get(), &player.gameObject());
    Frames(40, 0.02f);
    EXPECT_NEAR(glm::distance(coin->transform().position(), glm::vec3(1, 0, 5)), 0.0f, 1e-3f) << "player + 8 m along z";
    Frames(15, 0.02f);
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(0.0f)) << "stays, invisible";
    EXPECT_TRUE(coin->gameObject().activeSelf());
}

TEST_F(EnemyTest, RebuildingTheLevelEndsItsCoinFlightsAndFragmentRoutines) {
    Player({0, 0, -3});
    GameObject& level = scene.CreateGameObject("Level");
    GameObject& enemy = Spawn("Enemy", {0, 0, 6}, &level.transform());
    Spawn("BreakableCube", {3, 0.6f, 6}, &level.transform());
    Frames(2, 0.02f);
    enemy.GetComponent<AnimatorDisabler>()->OnTriggerEnter(*projectile);
    Frames(2, 0.02f);
    CubeCrashHandler* cube = level.GetComponentInChildren<CubeCrashHandler>();
    ASSERT_NE(cube, nullptr);
    Collision blow;
    blow.impulse = {0, 0, 100};
    cube->OnCollisionEnter(blow);
    ASSERT_TRUE(cube->isBroken());
    const Sequence flight = enemy.GetComponentInChildren<CoinMover>()->flight();
    ASSERT_TRUE(flight.IsActive());
    const size_t routines = scene.routines().RunningCount();
    EXPECT_GE(routines, 8u) << "one per fragment";
    Ref<GameObject> fragments = scene.Find("Level/Fragments");
    ASSERT_TRUE(fragments) << "the fragments fly on in the level";

    scene.Destroy(level);
    Frames(1, 0.02f);
    EXPECT_FALSE(flight.IsActive()) << "the coin's flight ended with it";
    EXPECT_EQ(scene.routines().RunningCount(), routines - 8) << "the fragments' routines ended with the cube";
    EXPECT_FALSE(fragments);
    Frames(150, 0.02f);  // past the fragments' two seconds: nothing left to touch
}

}  // namespace
