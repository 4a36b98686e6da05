#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace splashrun {
using namespace engine;

// The physics bodies of one enemy: every PhysicsBody on its object and on its
// active descendants (the ragdoll's parts among them).

class EnemyBodies {
public:
    // Kinematic: the animated skeleton carries the bodies. Not: they fall.
    static void SetKinematic(SceneObject& enemy, bool isKinematic);
};

}  // namespace splashrun
