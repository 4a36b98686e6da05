/*
 * Places a viewer before or beyond a ragdoll and counts how many of its parts sleep. Parts more
 * than the set distance behind the viewer are put to sleep within a step, and turning back to them
 * does not wake them. A push or a landing body does, and the wake spreads through the joints. Each
 * test moves the viewer first and then steps, because the result is read after a step.
 */
#include "platform/physics/SleepBehind.h"

#include "platform/physics/Ragdoll.h"
#include "support/PhysicsFixture.h"
#include "support/TestSkeleton.h"

using namespace engine;

namespace {

class SleepBehindTest : public PhysicsFixture {
protected:
    SleepBehindTest() {
        Ground();
        viewer.Add<SleepBehind>().distance = 3.0f;
        viewer.transform().SetPosition({0, 2, -10});  // looking along +z at the humanoid
        ragdoll = &BuildTestSkeleton(scene, {0, 0, 0}).Add<Ragdoll>();
    }

    int SleepingParts() const {
        int asleep = 0;
        for (const Ref<PhysicsBody>& part : ragdoll->parts()) asleep += part->IsSleeping() ? 1 : 0;
        return asleep;
    }

    // Initialised from the base class's scene before the constructor body runs, which already uses
    // the viewer.
    SceneObject& viewer = scene.CreateObject("Camera");
    Ragdoll* ragdoll = nullptr;
};

TEST_F(SleepBehindTest, ADownedRagdollBehindTheViewerSleepsStillAndAHitWakesIt) {
    ragdoll->EnableRagdoll();
    Steps(15);
    EXPECT_EQ(SleepingParts(), 0) << "in view it falls";

    // The viewer runs on: the ragdoll is 7 m behind the line.
    viewer.transform().SetPosition({0, 2, 10});
    Steps(1);
    const size_t parts = ragdoll->parts().size();
    ASSERT_EQ(SleepingParts(), static_cast<int>(parts)) << "the whole ragdoll sleeps at once";
    std::vector<glm::vec3> resting;
    for (const Ref<PhysicsBody>& part : ragdoll->parts()) {
        EXPECT_EQ(part->velocity(), glm::vec3(0.0f));
        EXPECT_EQ(part->angularVelocity(), glm::vec3(0.0f));
        resting.push_back(part->transform().position());
    }
    Steps(30);
    // Compared exactly, with no tolerance: a sleeping part must not drift at all in 30 steps.
    for (size_t i = 0; i < parts; ++i) EXPECT_EQ(ragdoll->parts()[i]->transform().position(), resting[i]);

    // Seen again it stays asleep until something hits it, then all of it moves.
    viewer.transform().SetPosition({0, 2, -10});
    Steps(5);
    EXPECT_EQ(SleepingParts(), static_cast<int>(parts));
    PhysicsBody& chest = *ragdoll->parts()[2];
    // One part is struck, yet all must be awake two steps later, so the wake has to travel along
    // the joints.
    chest.ApplyForce({0, 0, 400.0f}, ForceKind::Impulse);
    Steps(2);
    EXPECT_EQ(SleepingParts(), 0) << "woken part by part through its joints";
    EXPECT_GT(chest.transform().position().z, resting[2].z + 0.05f);
}

TEST_F(SleepBehindTest, ABodyLandingOnASleepingRagdollWakesIt) {
    ragdoll->EnableRagdoll();
    viewer.transform().SetPosition({0, 2, 10});
    Steps(1);
    ASSERT_GT(SleepingParts(), 0);
    // The viewer goes back first; otherwise the ragdoll would still be behind it when the crate
    // wakes it.
    viewer.transform().SetPosition({0, 2, -10});
    Steps(5);
    const float asleepHead = ragdoll->parts()[3]->transform().position().y;
    ASSERT_GT(asleepHead, 1.4f) << "caught standing";
    Box("Crate", ragdoll->parts()[3]->transform().position() + glm::vec3(0, 1.0f, 0), glm::vec3(0.5f), true, 20.0f);
    Steps(80);
    EXPECT_EQ(SleepingParts(), 0);
    EXPECT_LT(ragdoll->parts()[3]->transform().position().y, asleepHead - 0.3f) << "woken, it collapsed";
}

TEST_F(SleepBehindTest, WithoutAnEnabledViewerNothingIsPutToSleep) {
    viewer.FindComponent<SleepBehind>()->SetEnabled(false);
    // The same viewpoint that puts the whole ragdoll to sleep in one step when the component is
    // enabled.
    viewer.transform().SetPosition({0, 2, 10});
    ragdoll->EnableRagdoll();
    Steps(5);
    EXPECT_EQ(SleepingParts(), 0);
}

}  // namespace
