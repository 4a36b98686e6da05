#pragma once
// Copies an object tree into a scene: objects, transforms and every
// registered field, with references inside the tree pointed at the copies.
#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class Scene;
class Transform;

class ObjectCloner {
public:
    // The copy wakes (OnCreate/OnEnabled in tree order) only after the whole tree
    // and its references are in place.
    static SceneObject& Clone(Scene& into, const SceneObject& original, Transform* parent);
};

}  // namespace engine
