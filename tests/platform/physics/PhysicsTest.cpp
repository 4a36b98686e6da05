/*
 * Checks which collider, owning object, distance and normal a ray or segment query reports. Each
 * test builds its colliders in the fixture's scene and casts against them, and some then change
 * the scene and cast again. New, disabled and destroyed colliders count in the very next cast,
 * while a moved transform waits for a sync. The last test also steps the simulation, so that a
 * hull must come to rest on a mesh floor.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CapsuleShape.h"
#include "platform/physics/MeshShape.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsTest : public PhysicsFixture {};

TEST_F(PhysicsTest, RayHitsTheNearestColliderAndSkipsTheIgnoreLayer) {
    SceneObject& near = Box("Near", {0, 1, 5}, {2, 2, 1}, false);
    near.layer = Physics::IGNORE_RAYCAST_LAYER;
    // The box is 1 m deep, so its front face is at 10 - 0.5 = 9.5, the distance and hit point
    // expected below.
    SceneObject& far = Box("Far", {0, 1, 10}, {2, 2, 1}, false);
    Box("Farther", {0, 1, 15}, {2, 2, 1}, false);

    RayHit hit;
    ASSERT_TRUE(Physics::CastRay({0, 1, 0}, {0, 0, 1}, Physics::INFINITE_DISTANCE, hit));
    EXPECT_EQ(hit.sceneObject.Get(), &far);
    EXPECT_EQ(hit.collider.Get(), far.FindComponent<BoxShape>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4);

    // The direction has length 2 and the mask takes in the layer left out before, so the box at z
    // = 5 wins.
    ASSERT_TRUE(Physics::CastRay(Ray{{0, 1, 0}, {0, 0, 2}}, hit, Physics::INFINITE_DISTANCE, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.sceneObject.Get(), &near) << "asked for every layer";
    EXPECT_FALSE(Physics::CastRay({0, 1, 0}, {0, 0, 1}, 9.0f, hit)) << "too short to reach";
    EXPECT_FALSE(Physics::CastRay({0, 1, 0}, {0, 0, -1}, 100.0f, hit)) << "nothing behind";
}

TEST_F(PhysicsTest, HitsReportTheBodyObjectAndSeeNewAndMovedColliders) {
    SceneObject& body = scene.CreateObject("Enemy");
    body.transform().SetPosition({0, 0, 8});
    body.Add<PhysicsBody>().isKinematic = true;
    SceneObject& arm = scene.CreateObject("Arm", &body.transform());
    arm.transform().SetLocalPosition({3, 1, 0});
    auto& capsule = arm.Add<CapsuleShape>();
    // The arm sits at (3, 1, 8) in the world, so this radius puts the capsule's front at z = 7.5.
    capsule.radius = 0.5f;

    // Made this frame, already castable.
    RayHit hit;
    ASSERT_TRUE(Physics::CastRay({3, 1, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.collider.Get(), &capsule);
    EXPECT_EQ(hit.sceneObject.Get(), &body) << "the object carrying the body, not the collider's";
    EXPECT_EQ(hit.physicsBody.Get(), body.FindComponent<PhysicsBody>());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);

    body.transform().SetPosition({10, 0, 8});
    EXPECT_TRUE(Physics::CastRay({3, 1, 0}, {0, 0, 1}, 100.0f, hit)) << "moves count from the next step";
    // The capsule's transform is already at x = 13, but queries find it at x = 3 until this call.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::CastRay({3, 1, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_TRUE(Physics::CastRay({13, 1, 0}, {0, 0, 1}, 100.0f, hit));
    capsule.SetEnabled(false);
    EXPECT_FALSE(Physics::CastRay({13, 1, 0}, {0, 0, 1}, 100.0f, hit));
    capsule.SetEnabled(true);
    Steps(1);
    ASSERT_TRUE(Physics::CastRay({13, 1, 0}, {0, 0, 1}, 100.0f, hit));
    scene.Destroy(body);
    EXPECT_FALSE(Physics::CastRay({13, 1, 0}, {0, 0, 1}, 100.0f, hit)) << "destroyed this frame: gone at once";
}

TEST_F(PhysicsTest, LinecastStopsAtTheFirstColliderOnTheSegment) {
    SceneObject& wall = Box("Wall", {0, 0, 5}, {4, 4, 0.5f}, false);
    SceneObject& sensor = Box("Sensor", {0, 0, 2}, {4, 4, 0.5f}, false);
    sensor.FindComponent<BoxShape>()->isTrigger = true;
    RayHit hit;
    ASSERT_TRUE(Physics::CastLine({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.sceneObject.Get(), &sensor) << "triggers are hit by default";
    // Without triggers the cast passes through the sensor and meets the wall's front at 5 - 0.25 =
    // 4.75.
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(Physics::CastLine({0, 0, 0}, {0, 0, 10}, hit));
    Physics::queriesHitTriggers = true;
    EXPECT_EQ(hit.sceneObject.Get(), &wall);
    EXPECT_NEAR(hit.point.z, 4.75f, 1e-3);
    EXPECT_FALSE(Physics::CastLine({0, 0, 0}, {0, 0, 1.5f}, hit));
}

TEST_F(PhysicsTest, MeshShapesCollideAsTrianglesOrHull) {
    // A floor of two triangles, and a tetrahedron hull that falls onto it.
    SceneObject& floor = scene.CreateObject("Floor");
    auto& ground = floor.Add<MeshShape>();
    ground.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles are wound so that their normals point to +y, as the downward ray expects.
    ground.triangles = {0, 2, 1, 0, 3, 2};
    SceneObject& rock = scene.CreateObject("Rock");
    rock.transform().SetPosition({0, 2, 0});
    rock.Add<PhysicsBody>();
    auto& hull = rock.Add<MeshShape>();
    hull.convex = true;
    // The base lies at local y = 0, so the object's own height reads about 0 at rest.
    hull.vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0, 1, 0}};
    Steps(120);
    EXPECT_NEAR(rock.transform().position().y, 0.0f, 0.05f);
    RayHit hit;
    ASSERT_TRUE(Physics::CastRay({5, 5, 5}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.sceneObject.Get(), &floor);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4);
}

}  // namespace
