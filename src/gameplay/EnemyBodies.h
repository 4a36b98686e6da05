#pragma once
// The physics bodies of one enemy: every PhysicsBody on its object and on its
// active descendants (the ragdoll's parts among them).
class SceneObject;

class EnemyBodies {
public:
    // Kinematic: the animated skeleton carries the bodies. Not: they fall.
    static void SetKinematic(SceneObject& enemy, bool isKinematic);
};
