#pragma once
// Makes a body fall harder than it rises: while it touches nothing and moves
// down, an extra downward acceleration (along its own up axis) is added
// each physics step. Any collision ending counts as leaving the ground.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class PhysicsBody;
}

namespace splashrun {
using namespace engine;

class GravitationModifier final : public Component {
public:
    float addToGravForce = 0.0f;  // extra fall acceleration = this x physics step (m/s^2)
    Ref<PhysicsBody> rbToModifie;
    bool onGround = true;

    static void Reflect(Reflector<GravitationModifier>& r);

    void OnCollisionBegan(const Collision& collision) override { onGround = true; }
    void OnCollisionEnded(const Collision& collision) override { onGround = false; }

protected:
    void OnPhysicsStep() override;
};

}  // namespace splashrun
