/*
 * Breakable cubes and button walls are tested with blows and water hits, most of them passed
 * straight to the handlers. Cubes are checked for the force estimate, the breaking threshold, and
 * the fragments' flight and later loss of collision. One test throws a real crate instead, so that
 * the physics step has to deliver the collision. The wall test presses the button twice to show
 * that each drop starts from the current height.
 */
#include "gameplay/CubeCrashHandler.h"
#include "gameplay/ObstacleButton.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "support/WaterHitFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace splashrun;

namespace {

class HazardTest : public WaterHitFixture {
protected:

    SceneObject& Spawn(const char* prefab, glm::vec3 at) {
        SceneObject& copy = scene.Spawn(*PrefabLibrary::Get(prefab));
        copy.transform().SetPosition(at);
        return copy;
    }
    // Fills in only the impulse, the one collision value these tests vary.
    static Collision Blow(glm::vec3 impulse) {
        Collision c;
        c.impulse = impulse;
        return c;
    }
};

TEST_F(HazardTest, TheForceEstimateGuardsAStepOfNoTime) {
    // The estimate adds the absolute components and divides by the step: (1 + 2 + 3) / 0.02 = 300.
    // A zero or negative step gives 0 instead of an infinite or negative force.
    EXPECT_FLOAT_EQ(CubeCrashHandler::ForceEstimate({1, -2, 3}, 0.02f), 300.0f);
    EXPECT_FLOAT_EQ(CubeCrashHandler::ForceEstimate({1, -2, 3}, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CubeCrashHandler::ForceEstimate({1, -2, 3}, -0.02f), 0.0f);
}

TEST_F(HazardTest, ACubeBreaksOnceOnABlowStrongerThanItsStrength) {
    struct Case {
        const char* name;
        glm::vec3 impulse;  // at the 0.02 s step: 1 N*s reads as 50 N
        bool breaks;
    };
    const Case cases[] = {
        {"weaker", {0, 0, 19.0f}, false},
        {"exactly the strength", {10.0f, -10.0f, 0}, false},
        {"stronger", {0, 0, 20.5f}, true},
    };
    for (const Case& c : cases) {
        SceneObject& cube = Spawn("BreakableCube", {0, 0.6f, 0});
        Frames(2, 0.02f);
        CubeCrashHandler& handler = *cube.FindComponent<CubeCrashHandler>();
        Ref<SceneObject> fragments = handler.crashedCube;
        handler.OnCollisionBegan(Blow(c.impulse));
        EXPECT_FLOAT_EQ(handler.sumOfCollisionForces, CubeCrashHandler::ForceEstimate(c.impulse, 0.02f)) << c.name;
        EXPECT_EQ(handler.isBroken(), c.breaks) << c.name;
        EXPECT_EQ(fragments->IsActiveSelf(), c.breaks) << c.name;
        EXPECT_EQ(handler.mainCubeMeshRend->enabled(), !c.breaks) << c.name;
        EXPECT_EQ(handler.cubeCollider->enabled(), !c.breaks) << c.name;
        if (c.breaks) {
            const size_t routines = scene.routines().RunningCount();
            // This blow alone would be strong enough, so an unchanged routine count shows that the
            // broken state blocks it. The force is still replaced: 40 / 0.02 = 2000, not added to
            // the earlier 1025.
            handler.OnCollisionBegan(Blow({0, 0, 40}));
            EXPECT_EQ(scene.routines().RunningCount(), routines) << "a second blow breaks nothing more";
            EXPECT_FLOAT_EQ(handler.sumOfCollisionForces, 2000.0f) << "the latest collision only";
            Frames(1, 0.02f);
            for (PhysicsBody* piece : fragments->FindAllInDescendants<PhysicsBody>()) {
                EXPECT_GT(piece->velocity().z, 1.0f) << piece->sceneObject().name << " flung along the blow";
            }
            // With the frame above this makes 96 frames, or 1.92 s, just short of the two seconds.
            // Ten more reach 2.12 s.
            Frames(95, 0.02f);
            for (MeshShape* piece : fragments->FindAllInDescendants<MeshShape>()) EXPECT_TRUE(piece->enabled());
            Frames(10, 0.02f);
            for (MeshShape* piece : fragments->FindAllInDescendants<MeshShape>()) {
                EXPECT_FALSE(piece->enabled()) << piece->sceneObject().name << " stops colliding after 2 s";
            }
            // Once the cube breaks, its fragments no longer hang below it, so they are destroyed
            // separately.
            scene.Destroy(*fragments);
        }
        scene.Destroy(cube);
        Frames(1, 0.02f);
    }
}

TEST_F(HazardTest, AThrownCrateShattersTheCube) {
    SceneObject& cube = Spawn("BreakableCube", {0, 0.6f, 0});
    SceneObject& crate = scene.CreateObject("Crate");
    crate.transform().SetPosition({0, 0.6f, -3});
    PhysicsBody& body = crate.Add<PhysicsBody>();
    body.mass = 20.0f;
    body.useGravity = false;
    crate.Add<BoxShape>();
    Frames(2, 0.02f);
    // At 15 m/s the crate could cover 9 m in the 30 frames that follow, well over the 3 m between
    // the centres. Without gravity it stays level with the cube.
    body.SetVelocity({0, 0, 15});
    Frames(30, 0.02f);
    EXPECT_TRUE(cube.FindComponent<CubeCrashHandler>()->isBroken());
}

TEST_F(HazardTest, EachWaterHitLightsTheButtonAndSinksTheWallTenMetresFromWhereItIs) {
    SceneObject& wall = Spawn("WallWithButton", {0, 0, 10});
    Frames(2, 0.02f);
    ObstacleButton& button = *wall.FindInDescendants<ObstacleButton>();
    EXPECT_EQ(button.parentTransform.Get(), &wall.transform());
    LogCapture log;
    button.OnTriggerEntered(*projectile);
    EXPECT_TRUE(log.Contains("Turning button on"));
    EXPECT_EQ(button.FindComponent<MeshRenderer>()->drawnMaterial().color,
              MaterialLibrary::Find(button.turnedOnButtonMaterial)->color);
    Frames(25, 0.02f);  // half-way down
    const float midway = wall.transform().position().y;
    EXPECT_NEAR(midway, -5.0f, 0.3f) << "linear over 1 s";
    // Pressed near -5, the wall must end near -15. If the first tween were still running, it would
    // pull the wall towards -10.
    button.OnTriggerEntered(*projectile);
    Frames(60, 0.02f);
    EXPECT_NEAR(wall.transform().position().y, midway - 10.0f, 1e-3f);
    EXPECT_NEAR(wall.transform().position().z, 10.0f, 1e-4f);
    Frames(60, 0.02f);
    EXPECT_NEAR(wall.transform().position().y, midway - 10.0f, 1e-3f) << "the first hit's tween does not pull it back";
}

}  // namespace
