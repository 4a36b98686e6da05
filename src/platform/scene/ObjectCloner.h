#pragma once
// Copies an object tree into a scene: objects, transforms and every
// registered field, with references inside the tree pointed at the copies.
#include <glm/glm.hpp>

class GameObject;
class Scene;
class Transform;

class ObjectCloner {
public:
    // The copy wakes (Awake/OnEnable in tree order) only after the whole tree
    // and its references are in place.
    static GameObject& Clone(Scene& into, const GameObject& original, Transform* parent);
};
