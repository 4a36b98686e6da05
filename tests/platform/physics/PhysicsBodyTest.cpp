/*
 * Checks PhysicsBody against results that can be worked out by hand: free fall, the scaling of
 * forces and torques, kinematic motion, constraints, teleports and loading from scene JSON. Most
 * tests build boxes or balls, set fields on the body, step the world by DT, and read back the
 * transform and the velocities. Forces are applied before a step and show in the velocity after
 * it. Fields are also changed between steps, and the next steps must respect the new values.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/assets/SceneLoader.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/HingeJoint.h"
#include "support/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

class PhysicsBodyTest : public PhysicsFixture {};

TEST_F(PhysicsBodyTest, FallsUnderGravityToTheHeightOfEachStepCount) {
    // Semi-implicit Euler, as Bullet integrates: v += g dt, then y += v dt,
    // so after n steps y = y0 + g dt^2 n (n + 1) / 2.
    struct Case {
        int steps;
    };
    for (const Case& c : std::vector<Case>{{1}, {10}, {50}, {100}}) {
        // A separate engine and scene for each case starts every fall from rest at step zero. The
        // scene is declared second, so it is destroyed before the engine.
        Engine run;
        Scene local;
        SceneObject& ball = local.CreateObject("Ball");
        ball.transform().SetPosition({0, 100, 0});
        ball.Add<PhysicsBody>().angularDrag = 0.0f;
        ball.Add<SphereShape>();
        RunFrames(local, c.steps, DT);
        const double n = c.steps;
        // For 10 steps the sum is 55, the drop 9.81 * 0.0004 * 55 = 0.216, and the height 99.784.
        const double expected = 100.0 - 9.81 * DT * DT * n * (n + 1) / 2.0;
        EXPECT_NEAR(ball.transform().position().y, expected, 1e-3) << c.steps << " steps";
        EXPECT_NEAR(ball.FindComponent<PhysicsBody>()->velocity().y, -9.81 * DT * n, 1e-3) << c.steps << " steps";
    }
}

TEST_F(PhysicsBodyTest, ForceKindsScaleAsDefined) {
    // mass 2 kg, one 0.02 s step, a push of 10 along x.
    struct Case {
        ForceKind mode;
        float expectedVelocity;
    };
    // The expected speeds are 0.1, 0.2, 5 and 10: Force and Impulse divide by the mass of 2, Force
    // and Acceleration multiply by the 0.02 s step.
    const std::vector<Case> cases{
        {ForceKind::Force, 10.0f / 2.0f * DT},
        {ForceKind::Acceleration, 10.0f * DT},
        {ForceKind::Impulse, 10.0f / 2.0f},
        {ForceKind::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SceneObject& object = Box("Crate", {0, 10, 0}, {1, 1, 1}, true, 2.0f);
        PhysicsBody& body = *object.FindComponent<PhysicsBody>();
        body.useGravity = false;
        body.ApplyForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-5) << static_cast<int>(c.mode);
        // A continuous force is spent in one step; nothing carries over.
        Steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-5) << static_cast<int>(c.mode);
        scene.Destroy(object);
        // One step runs with the crate gone before the next case puts another in the same place.
        Steps(1);
    }
}

TEST_F(PhysicsBodyTest, TorqueModesScaleAsDefined) {
    struct Case {
        ForceKind mode;
        // True where the torque is taken as an angular acceleration or speed change, so the
        // inertia does not enter.
        bool massFree;
        // True where the whole effect arrives at once instead of being scaled by the step.
        bool instant;
    };
    for (const Case& c : std::vector<Case>{{ForceKind::Force, false, false},
                                           {ForceKind::Acceleration, true, false},
                                           {ForceKind::Impulse, false, true},
                                           {ForceKind::VelocityChange, true, true}}) {
        SceneObject& object = scene.CreateObject("Ball");
        object.transform().SetPosition({0, 10, 0});
        PhysicsBody& body = object.Add<PhysicsBody>();
        body.mass = 2.0f;
        body.angularDrag = 0.0f;
        body.useGravity = false;
        object.Add<SphereShape>().radius = 0.5f;
        // This comes to 0.2, so a torque of 3 gives 15 as an impulse and 0.3 as a force over one
        // step. The two modes without inertia give 3 and 0.06.
        const float inertia = 0.4f * 2.0f * 0.25f;  // solid ball, 2/5 m r^2
        body.ApplyTorque({0, 3, 0}, c.mode);
        Steps(1);
        const float expected = (c.massFree ? 3.0f : 3.0f / inertia) * (c.instant ? 1.0f : DT);
        // The tolerance scales with the expected value, which ranges from 0.06 to 15.
        EXPECT_NEAR(body.angularVelocity().y, expected, expected * 1e-4f) << static_cast<int>(c.mode);
        scene.Destroy(object);
        Steps(1);
    }
}

TEST_F(PhysicsBodyTest, ForceAtAPointTurnsAndRelativeForceUsesLocalAxes) {
    SceneObject& turned = Box("Turned", {0, 10, 0}, {1, 1, 1}, true, 1.0f);
    turned.transform().SetEulerAngles({0, 90, 0});  // local +z now points along world +x
    PhysicsBody& a = *turned.FindComponent<PhysicsBody>();
    a.useGravity = false;
    a.ApplyLocalForce({0, 0, 4}, ForceKind::VelocityChange);

    SceneObject& pushed = Box("Pushed", {5, 10, 0}, {1, 1, 1}, true, 1.0f);
    PhysicsBody& b = *pushed.FindComponent<PhysicsBody>();
    b.useGravity = false;
    // Pushed along +z at a point 0.5 m to its right: r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0).
    b.ApplyForceAtPoint({0, 0, 1}, {5.5f, 10, 0}, ForceKind::Impulse);
    Steps(1);

    EXPECT_NEAR(a.velocity().x, 4.0f, 1e-4);
    EXPECT_NEAR(a.velocity().z, 0.0f, 1e-4);
    EXPECT_NEAR(b.velocity().z, 1.0f, 1e-4);
    // A 1 kg unit cube has an inertia of 1/6, so -0.5 of angular impulse gives about -3 rad/s. The
    // loose bound mainly checks the direction of the turn.
    EXPECT_LT(b.angularVelocity().y, -0.1f);
    // The torque is purely about y, so any spin about x or z would mean a wrong lever arm.
    const float centred = glm::length(glm::vec2(b.angularVelocity().x, b.angularVelocity().z));
    EXPECT_NEAR(centred, 0.0f, 1e-4);
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    Ground();
    SceneObject& pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, true);
    PhysicsBody& kinematic = *pusher.FindComponent<PhysicsBody>();
    kinematic.isKinematic = true;
    SceneObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    Steps(5);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6) << "gravity does not move a kinematic body";
    // The pusher travels 5 m in all. Its front face starts at -2.5 and meets the crate's near face
    // at -0.5 after 40 moves, and one step follows each move so that the motion is seen as speed
    // rather than one jump.
    for (int i = 0; i < 100; ++i) {
        pusher.transform().Translate({0.05f, 0, 0});
        Steps(1);
    }
    // 0.05 m in each 0.02 s step is 2.5 m/s.
    EXPECT_NEAR(kinematic.velocity().x, 0.05f / DT, 1e-2) << "velocity follows the transform's motion";
    EXPECT_GT(crate.transform().position().x, 0.9f) << "the moving kinematic body shoved the crate";
}

TEST_F(PhysicsBodyTest, ConstraintsGravityAndTeleportsAreHonoured) {
    SceneObject& frozen = Box("Frozen", {0, 10, 0}, {1, 1, 1}, true);
    frozen.FindComponent<PhysicsBody>()->constraints.freezePositionY = true;
    SceneObject& floating = Box("Floating", {3, 10, 0}, {1, 1, 1}, true);
    floating.FindComponent<PhysicsBody>()->useGravity = false;
    SceneObject& falling = Box("Falling", {6, 10, 0}, {1, 1, 1}, true);
    Steps(20);
    EXPECT_NEAR(frozen.transform().position().y, 10.0f, 1e-5);
    EXPECT_NEAR(floating.transform().position().y, 10.0f, 1e-5);
    // 210 is 20 * 21 / 2, the step sum for 20 steps, a drop of about 0.82 m.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - 9.81f * DT * DT * 210.0f, 1e-3);

    // Moving a dynamic body's transform places it there; it keeps falling from there.
    falling.transform().SetPosition({6, 50, 0});
    Steps(1);
    // Above 49 shows that the new place was taken, and below 50 that the body is still falling.
    EXPECT_GT(falling.transform().position().y, 49.0f);
    EXPECT_LT(falling.transform().position().y, 50.0f);

    // Switching gravity back on at run time takes effect at the next step.
    floating.FindComponent<PhysicsBody>()->useGravity = true;
    Steps(10);
    // Ten steps from rest drop it about 0.22 m, to roughly 9.78.
    EXPECT_LT(floating.transform().position().y, 9.9f);
}

TEST_F(PhysicsBodyTest, TogglingKinematicLetsABodyFallAndStopsIt) {
    Ground();
    SceneObject& crate = Box("Crate", {0, 5, 0}, {1, 1, 1}, true);
    PhysicsBody& body = *crate.FindComponent<PhysicsBody>();
    body.isKinematic = true;
    Steps(10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 5.0f);
    body.isKinematic = false;
    // Falling 4.5 m takes just under 1 s, which leaves about 2 s of the 150 steps to settle.
    Steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "fell and came to rest on the ground";
}


TEST_F(PhysicsBodyTest, AuthoredFieldsLoadFromSceneJson) {
    // The hinge names Frame, which comes after Door in the document, so the link must work
    // whatever the order of the objects.
    const auto document = nlohmann::json::parse(R"({"type": "Scene", "objects": [
        {"name": "Door", "layer": 8, "components": [
            {"type": "PhysicsBody", "mass": 12.5, "drag": 0.5, "useGravity": false, "isKinematic": true,
             "constraints": {"freezePositionY": true, "freezeRotationX": true}},
            {"type": "CapsuleShape", "radius": 0.3, "height": 1.8, "direction": "Z", "isTrigger": true,
             "center": [0, 0.9, 0], "material": {"friction": 0.1, "bounciness": 0.4}},
            {"type": "HingeJoint", "connectedBody": "Frame", "axis": [0, 1, 0], "useLimits": true, "upperAngle": 100}]},
        {"name": "Frame", "components": [{"type": "PhysicsBody"}]}]})");
    LoadContext ctx("door.json");
    SceneLoader::Load(scene, document, ctx);
    // Stops here on a load error, because the checks below dereference components that a failed
    // load might not have made.
    ASSERT_TRUE(ctx.ok());
    SceneObject* door = scene.Find("Door");
    ASSERT_NE(door, nullptr);
    const PhysicsBody& body = *door->FindComponent<PhysicsBody>();
    EXPECT_FLOAT_EQ(body.mass, 12.5f);
    EXPECT_FLOAT_EQ(body.drag, 0.5f);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_TRUE(body.constraints.freezePositionY && body.constraints.freezeRotationX);
    // A constraint that the JSON leaves out stays off.
    EXPECT_FALSE(body.constraints.freezePositionX);
    const CapsuleShape& capsule = *door->FindComponent<CapsuleShape>();
    EXPECT_EQ(capsule.direction, CapsuleDirection::Z);
    EXPECT_TRUE(capsule.isTrigger);
    EXPECT_FLOAT_EQ(capsule.material.bounciness, 0.4f);
    EXPECT_FLOAT_EQ(capsule.center.y, 0.9f);
    const HingeJoint& hinge = *door->FindComponent<HingeJoint>();
    // The JSON gives an object's name, and the joint must end up holding that object's
    // PhysicsBody.
    EXPECT_EQ(hinge.connectedBody.Get(), scene.Find("Frame")->FindComponent<PhysicsBody>());
    EXPECT_TRUE(hinge.useLimits);
    EXPECT_FLOAT_EQ(hinge.upperAngle, 100.0f);
    Steps(1);
    EXPECT_EQ(world().jointCount(), 1u);
}

}  // namespace
