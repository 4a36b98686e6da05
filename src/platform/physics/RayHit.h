#pragma once
// The nearest collider a ray or line cast struck.
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class SceneObject;
class PhysicsBody;

struct RayHit {
    glm::vec3 point{0.0f};   // world point struck
    glm::vec3 normal{0.0f};  // surface normal there
    float distance = 0.0f;   // metres from the ray origin
    Ref<Collider> collider;
    Ref<PhysicsBody> physicsBody;  // the collider's body; none when static
    // The object carrying the struck collider's body, or the collider's own
    // object when it has none.
    Ref<SceneObject> sceneObject;
};

}  // namespace engine
