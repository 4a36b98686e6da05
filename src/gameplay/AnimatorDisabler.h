#pragma once
// Downs its enemy when the water ("Projectile") enters its trigger: animator
// off, the ragdoll loose, its own capsule off and its own body held in place,
// the chase stopped. Its object carries the capsule and a body.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace splashrun {
using namespace engine;

class EnemyMover;

class AnimatorDisabler final : public Component {
public:
    Ref<Animator> animator;
    Ref<EnemyMover> enemyMover;  // may be none

    static void Reflect(Reflector<AnimatorDisabler>& r);

    void MakeRBKinematic(bool isKinematic);
    void OnTriggerEntered(Collider& other) override;

protected:
    void OnCreate() override;
};

}  // namespace splashrun
