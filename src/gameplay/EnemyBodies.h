#pragma once
// The physics bodies of one enemy: every Rigidbody on its object and on its
// active descendants (the ragdoll's parts among them).
class GameObject;

class EnemyBodies {
public:
    // Kinematic: the animated skeleton carries the bodies. Not: they fall.
    static void SetKinematic(GameObject& enemy, bool isKinematic);
};
