#pragma once
// What OnCollisionBegan/OnCollisionEnded tell the receiver about the other side.
#include "platform/physics/ContactPoint.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class SceneObject;
class PhysicsBody;

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<PhysicsBody> physicsBody;    // its body; none for a static collider
    // The object carrying the other collider's body, or the collider's own
    // object when it has none.
    Ref<SceneObject> sceneObject;
    glm::vec3 impulse{0.0f};           // N*s the solver applied to the receiver in the step of the event
    glm::vec3 relativeVelocity{0.0f};  // receiver's velocity minus the other's, before that step (m/s)
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
