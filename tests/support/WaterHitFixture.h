#pragma once
// A physics scene with a ground and a trigger tagged "Projectile" parked
// out of the way, whose collider a test hands to OnTriggerEntered as a water hit.
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/GameFixture.h"

using namespace engine;

class WaterHitFixture : public GameFixture {
protected:
    WaterHitFixture() {
        PrefabLibrary::Clear();
        SceneObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxShape>().size = {40, 1, 40};
        SceneObject& water = scene.CreateObject("Water");
        water.tag = "Projectile";
        water.transform().SetPosition({0, -20, 0});
        projectile = &water.Add<BoxShape>();
        projectile->isTrigger = true;
    }
    ~WaterHitFixture() override { PrefabLibrary::Clear(); }

    BoxShape* projectile = nullptr;
};
