/*
 * Checks which contact callbacks reach each side of a touching pair, how often, and with what
 * data. The tests attach a ContactLog to the objects, step the world, and read the counters and
 * the last contact afterwards. They cover triggers, solid impacts, objects destroyed during a
 * callback, layer filtering, a body's own child parts and colliders rescaled at run time.
 * Callbacks arrive while the steps run, so a log has to be added before the steps it should
 * observe.
 */
#include "platform/physics/Collision.h"

#include "support/PhysicsFixture.h"

#include <functional>

using namespace engine;

namespace {

// Records the contact moments its object receives.
class ContactLog : public Component {
public:
    int triggerEnters = 0;
    int collisionEnters = 0;
    int collisionExits = 0;
    // Kept past the callback, so that a test can inspect the impact after all its steps have run.
    Collision lastEnter;
    Ref<Collider> lastTrigger;
    std::function<void(ContactLog&)> onEnter;

    void OnTriggerEntered(Collider& other) override {
        ++triggerEnters;
        lastTrigger = other;
        if (onEnter) onEnter(*this);
    }
    void OnCollisionBegan(const Collision& collision) override {
        ++collisionEnters;
        lastEnter = collision;
        // The hook runs last, after the count and the contact are stored, because it may destroy
        // the object that owns this log.
        if (onEnter) onEnter(*this);
    }
    void OnCollisionEnded(const Collision&) override { ++collisionExits; }
};

class ContactsTest : public PhysicsFixture {};

TEST_F(ContactsTest, TriggerFiresOnceOnEnterOnBothSides) {
    SceneObject& volume = Box("Volume", {0, 5, 0}, {4, 2, 4}, false);
    volume.FindComponent<BoxShape>()->isTrigger = true;
    ContactLog& volumeLog = volume.Add<ContactLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({0, 8, 0});
    ball.Add<PhysicsBody>();
    ball.Add<SphereShape>().radius = 0.25f;
    ContactLog& ballLog = ball.Add<ContactLog>();

    // 40 steps of 0.02 s drop the ball about 3.2 m, from 8 to about 4.8, which is inside the
    // volume's span of 4 to 6.
    Steps(40);  // into the volume, still inside
    EXPECT_LT(ball.transform().position().y, 6.0f);
    EXPECT_GT(ball.transform().position().y, 4.0f);
    EXPECT_EQ(volumeLog.triggerEnters, 1);
    EXPECT_EQ(ballLog.triggerEnters, 1);
    EXPECT_EQ(ballLog.lastTrigger.Get(), volume.FindComponent<BoxShape>());
    Steps(100);  // through and out below
    EXPECT_LT(ball.transform().position().y, 3.0f);
    EXPECT_EQ(volumeLog.triggerEnters, 1);
    EXPECT_EQ(ballLog.triggerEnters, 1);
    EXPECT_EQ(ballLog.collisionEnters + volumeLog.collisionEnters, 0) << "a trigger pushes nothing and reports no collision";
}

TEST_F(ContactsTest, ImpactReportsAPositiveImpulseOnceAndExitWhenLifted) {
    SceneObject& ground = Ground();
    ContactLog& groundLog = ground.Add<ContactLog>();
    SceneObject& crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, true, 5.0f);
    ContactLog& crateLog = crate.Add<ContactLog>();

    // The crate's centre falls from 3 to 0.5, so it lands within about 0.7 s and has the rest of
    // the 3 s to settle.
    Steps(150);  // falls, lands, settles
    ASSERT_EQ(crateLog.collisionEnters, 1) << "resting contact does not re-enter";
    EXPECT_EQ(groundLog.collisionEnters, 1);
    const Collision& hit = crateLog.lastEnter;
    EXPECT_GT(hit.impulse.y, 0.0f) << "the ground pushed the crate up";
    EXPECT_LT(groundLog.lastEnter.impulse.y, 0.0f);
    // Each side sees the same impact from its own view, so the two impulses are equal and
    // opposite.
    EXPECT_FLOAT_EQ(hit.impulse.y, -groundLog.lastEnter.impulse.y);
    // It hit at about sqrt(2 g h): its bottom fell 2.5 m.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 2.5f), 0.3f);
    EXPECT_EQ(hit.sceneObject.Get(), &ground);
    EXPECT_EQ(hit.collider.Get(), ground.FindComponent<BoxShape>());
    EXPECT_FALSE(hit.physicsBody) << "the ground is static";
    EXPECT_EQ(groundLog.lastEnter.physicsBody.Get(), crate.FindComponent<PhysicsBody>());
    ASSERT_FALSE(hit.contacts.empty());
    // Seen from the crate the normals point up, out of the ground, whose top face is at y = 0.
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3);
        EXPECT_NEAR(p.point.y, 0.0f, 0.1f);
    }
    EXPECT_EQ(crateLog.collisionExits, 0);

    // Moving the transform breaks the contact without a bounce, and both sides must hear the exit.
    crate.transform().SetPosition({0, 10, 0});
    Steps(2);
    EXPECT_EQ(crateLog.collisionExits, 1);
    EXPECT_EQ(groundLog.collisionExits, 1);
}

TEST_F(ContactsTest, DestroyingEitherSideInsideACallbackIsSafe) {
    // The crate is made first, so it hears first. The ground later also hears the ball land.
    struct Case {
        bool destroySelf;
        int crateEnters, groundEnters;
    };
    // If the crate destroys itself it hears first, the ground never hears of it, and the ground's
    // single enter is the ball. If the ground destroys it, both have heard the crate land, and the
    // ball makes the ground's second enter.
    for (const Case& c : std::vector<Case>{{true, 1, 1}, {false, 1, 2}}) {
        SceneObject& crate = Box("Crate", {0, 1, 0}, {1, 1, 1}, true);
        ContactLog& crateLog = crate.Add<ContactLog>();
        SceneObject& ground = Ground();
        ContactLog& groundLog = ground.Add<ContactLog>();
        // These references turn false once their object is destroyed. destroyCrate relies on that:
        // when the ball lands, the ground's hook calls it again, and it must not destroy twice or
        // make another ball.
        Ref<SceneObject> crateRef(crate), groundRef(ground);
        // Whichever is chosen destroys the crate and drops a new ball. The crate's
        // log is freed with it, so its count is kept out here.
        int crateHeard = 0;
        auto destroyCrate = [&] {
            if (crateRef) {
                scene.Destroy(*crateRef);
                SceneObject& ball = scene.CreateObject("Ball");
                // At x = 5 the ball is well clear of the crate, so its contact is with the ground.
                ball.transform().SetPosition({5, 1, 0});
                ball.Add<PhysicsBody>();
                ball.Add<SphereShape>();
            }
        };
        crateLog.onEnter = [&](ContactLog&) {
            ++crateHeard;
            if (c.destroySelf) destroyCrate();
        };
        groundLog.onEnter = [&](ContactLog&) {
            if (!c.destroySelf) destroyCrate();
        };
        Steps(80);
        EXPECT_FALSE(crateRef);
        EXPECT_TRUE(groundRef);
        // Once the crate is gone nobody hears about it any more.
        EXPECT_EQ(crateHeard, c.crateEnters) << c.destroySelf;
        EXPECT_EQ(groundLog.collisionEnters, c.groundEnters) << c.destroySelf;
        SceneObject* ball = scene.Find("Ball");
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(groundLog.lastEnter.sceneObject.Get(), ball);
        EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "the ball made inside the callback fell and landed";
        // Both cases share one scene and the same object names, so everything goes before the next
        // round, and the body count confirms that the world is empty.
        scene.Destroy(ground);
        scene.Destroy(*ball);
        Steps(1);
        EXPECT_EQ(world().bodyCount(), 0u);
    }
}

TEST_F(ContactsTest, LayersThatDoNotCollidePassThrough) {
    SceneObject& ground = Ground();
    ground.layer = 9;
    SceneObject& ghost = Box("Ghost", {0, 2, 0}, {1, 1, 1}, true);
    ghost.layer = 8;
    SceneObject& crate = Box("Crate", {3, 2, 0}, {1, 1, 1}, true);
    // The pair has no order: it is set as (8, 9) and read back below as (9, 8).
    Physics::SetLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetLayerCollision(9, 8));
    Steps(60);
    // Free fall for 60 steps is about 7.2 m, so the ghost is far below the ground, while the crate
    // on its unchanged layer has landed.
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // Matrix and layer changes apply to bodies already in the world.
    Physics::SetLayerCollision(8, 9, true);
    // The crate is already resting when it joins layer 8, so staying up shows that the pair
    // collides again.
    crate.layer = 8;
    ghost.transform().SetPosition({0, 2, 0});
    Steps(60);
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, ATriggerHearsOtherBodiesButNeverItsOwnParts) {
    // A standing figure: a kinematic body with a trigger around it and a kinematic part inside.
    SceneObject& figure = scene.CreateObject("Figure");
    figure.Add<PhysicsBody>().isKinematic = true;
    auto& around = figure.Add<BoxShape>();
    around.isTrigger = true;
    around.size = {1, 2, 1};
    ContactLog& figureLog = figure.Add<ContactLog>();
    // The part has its own body but hangs under the figure's transform, and that parentage makes
    // it one of the figure's own parts.
    SceneObject& part = scene.CreateObject("Part", &figure.transform());
    part.Add<PhysicsBody>().isKinematic = true;
    part.Add<BoxShape>().size = glm::vec3(0.4f);
    ContactLog& partLog = part.Add<ContactLog>();
    // Someone else's kinematic body walking in.
    SceneObject& visitor = scene.CreateObject("Visitor");
    visitor.transform().SetPosition({3, 0, 0});
    visitor.Add<PhysicsBody>().isKinematic = true;
    visitor.Add<BoxShape>().size = glm::vec3(0.4f);

    // The part sits inside the trigger from the start, so any report about it would show up here.
    Steps(5);
    EXPECT_EQ(figureLog.triggerEnters, 0);
    EXPECT_EQ(partLog.triggerEnters, 0);
    // The visitor now spans 0.1 to 0.5 in x. It overlaps the trigger and also the part, which
    // reaches 0.2, but the part is no trigger and must hear nothing.
    visitor.transform().SetPosition({0.3f, 0, 0});
    Steps(2);
    EXPECT_EQ(figureLog.triggerEnters, 1);
    EXPECT_EQ(figureLog.lastTrigger.Get(), visitor.FindComponent<BoxShape>());
    EXPECT_EQ(partLog.triggerEnters, 0);
}

TEST_F(ContactsTest, AStretchedTriggerRebuildsItsShapeAndKeepsReporting) {
    SceneObject& stream = scene.CreateObject("Stream");
    stream.Add<PhysicsBody>().isKinematic = true;
    auto& volume = stream.Add<BoxShape>();
    volume.isTrigger = true;
    // The box runs from z = 0 to 1, so scaling z stretches it away from the origin: at scale 5 it
    // ends at 5, past the target's near face at 3.75.
    volume.center = {0, 0, 0.5f};
    ContactLog& streamLog = stream.Add<ContactLog>();
    SceneObject& target = Box("Target", {0, 0, 4}, glm::vec3(0.5f), false);
    target.Add<PhysicsBody>().isKinematic = true;

    RayHit hit;
    Steps(2);
    EXPECT_EQ(streamLog.triggerEnters, 0) << "1 m long, it stops short of the target";
    // The ray drops through z = 2, which is beyond the short box but inside the stretched one, so
    // it tests the shape separately from the trigger reports.
    EXPECT_FALSE(Physics::CastRay({0, 2, 2}, {0, -1, 0}, 3.0f, hit, ~0));
    stream.transform().SetLocalScale({1, 1, 5});
    Steps(2);
    EXPECT_EQ(streamLog.triggerEnters, 1) << "5 m long it reaches the target";
    ASSERT_TRUE(Physics::CastRay({0, 2, 2}, {0, -1, 0}, 3.0f, hit, ~0));
    EXPECT_EQ(hit.collider.Get(), &volume);
    // Shrinking for two steps ends the overlap, so that stretching again counts as a new entry.
    stream.transform().SetLocalScale({1, 1, 1});
    Steps(2);
    stream.transform().SetLocalScale({1, 1, 5});
    Steps(2);
    EXPECT_EQ(streamLog.triggerEnters, 2) << "it entered again";
}

}  // namespace
