#pragma once
// A live scene with helpers to place bodies and step the physics exactly.
#include "platform/physics/BoxShape.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereShape.h"
#include "support/SceneFixture.h"

using namespace engine;

class PhysicsFixture : public SceneFixture {
protected:
    static constexpr float DT = 0.02f;

    PhysicsFixture() { Physics::ResetLayerCollisions(); }
    ~PhysicsFixture() override { Physics::ResetLayerCollisions(); }

    // Whole frames of exactly one fixed step each.
    void Steps(int count) { Frames(count, DT); }

    SceneObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool dynamic, float mass = 1.0f) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(position);
        if (dynamic) object.Add<PhysicsBody>().mass = mass;
        object.Add<BoxShape>().size = size;
        return object;
    }
    SceneObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, false); }
    PhysicsWorld& world() { return scene.physics(); }
};
