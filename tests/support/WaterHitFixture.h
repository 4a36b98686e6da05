#pragma once
// A physics scene with a ground and a trigger tagged "Projectile" parked
// out of the way, whose collider a test hands to OnTriggerEnter as a water hit.
#include "platform/assets/PrefabLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/GameFixture.h"

class WaterHitFixture : public GameFixture {
protected:
    WaterHitFixture() {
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
    }
    ~WaterHitFixture() override { PrefabLibrary::Clear(); }

    BoxCollider* projectile = nullptr;
};
