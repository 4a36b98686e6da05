/*
 * Checks that the body's rotation in degrees starts from the transform's z angle and then drives
 * it. The body keeps the number it was given, while the transform shows the equivalent turn.
 */
#include "platform/physics/PhysicsBody2D.h"

#include "support/SceneFixture.h"

using namespace engine;

namespace {

class PhysicsBody2DTest : public SceneFixture {};

TEST_F(PhysicsBody2DTest, RotationDrivesTheZTurnAndStartsFromTheTransform) {
    SceneObject& wheel = scene.CreateObject("Wheel");
    wheel.transform().SetLocalEulerAngles({10, 0, 30});
    PhysicsBody2D& body = wheel.Add<PhysicsBody2D>();
    EXPECT_NEAR(body.rotation(), 30.0f, 1e-4);

    struct Case {
        float degrees, expectedZ;
    };
    // 450 is one full turn plus 90, and -45 equals 315. Comparing a rotated x axis makes
    // equivalent angles count as equal.
    for (const Case& c : std::vector<Case>{{90, 90}, {450, 90}, {-45, 315}, {720, 0}}) {
        body.SetRotation(c.degrees);
        EXPECT_FLOAT_EQ(body.rotation(), c.degrees) << "kept unwrapped for tweens";
        const glm::vec3 turned = wheel.transform().rotation() * glm::vec3(1, 0, 0);
        const glm::vec3 expected = EulerToQuat({10, 0, c.expectedZ}) * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::distance(turned, expected), 0.0f, 1e-4) << c.degrees;
        EXPECT_NEAR(wheel.transform().localEulerAngles().x, 10.0f, 1e-3) << "other axes untouched";
    }
}

}  // namespace
