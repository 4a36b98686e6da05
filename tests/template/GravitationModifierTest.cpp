/*
 * Drops two like balls side by side, one with a GravitationModifier, and compares their vertical
 * speeds, so that ordinary gravity cancels out and only the extra pull is left.
 */
#include "platform/physics/Collision.h"
#include "template/GravitationModifier.h"
#include "support/RunnerBodyFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using GravitationModifierTest = RunnerBodyFixture;

TEST_F(GravitationModifierTest, AFallIsHeavierOnlyOffTheGroundAndOnTheWayDown) {
    SceneObject& plain = Ball("Plain", "Untagged", {-2, 50, 0});
    SceneObject& heavy = Ball("Heavy", "Untagged", {2, 50, 0});
    GravitationModifier& modifier = heavy.Add<GravitationModifier>();
    modifier.rbToModifie = heavy.FindComponent<PhysicsBody>();
    modifier.addToGravForce = 500;  // 10 m/s^2 more at 0.02 s steps
    Steps(10);
    const auto fall = [](SceneObject& o) { return o.FindComponent<PhysicsBody>()->velocity().y; };
    EXPECT_NEAR(fall(heavy), fall(plain), 1e-4f) << "on the ground from creation until a contact ends";

    // Called by hand because the balls hang in open air and have no contact to end.
    modifier.OnCollisionEnded(Collision{});
    const float before = fall(heavy) - fall(plain);
    Steps(10);
    // Ten steps last 0.2 s, so 10 m/s^2 adds 2 m/s downward; subtracting the earlier gap leaves
    // only what these steps added.
    EXPECT_NEAR(fall(heavy) - fall(plain) - before, -10.0f * 0.2f, 0.05f);

    heavy.FindComponent<PhysicsBody>()->SetVelocity({0, 5, 0});
    plain.FindComponent<PhysicsBody>()->SetVelocity({0, 5, 0});
    // Only 0.1 s passes, which takes about 1 m/s off the 5, so both balls are still rising at the
    // check.
    Steps(5);
    EXPECT_NEAR(fall(heavy), fall(plain), 1e-4f) << "rising is left alone";
}

}  // namespace
