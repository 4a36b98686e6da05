#pragma once
// The physics runner: while switched on, its body runs forward at a steady
// speed and is steered sideways by horizontal swipes. Sideways and forward
// speeds are set every physics step; the vertical speed is left to the body
// and pulled by gravityForce, so launch pads and heavier falls carry on.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class PhysicsBody;
}

namespace splashrun {
using namespace engine;

class PlayerControl final : public Component {
public:
    Ref<PhysicsBody> playerRb;
    float motionForceHorizontal = 0.0f;  // sideways speed = motX x this x physics step
    float motionForceVertical = 0.0f;    // forward speed = this x physics step (m/s)
    float gravityForce = 0.0f;           // m/s^2 of vertical pull; negative pulls down
    float sensMultiplicator = 1.0f;      // swipe sensitivity
    float motX = 0.0f;                   // this frame's sideways input
    bool isItEnabled = false;

    static void Reflect(Reflector<PlayerControl>& r);

    void ActivateControl();
    // Switches off and stops the body.
    void DeactivateControl();

protected:
    void Update() override;
    void OnPhysicsStep() override;
};

}  // namespace splashrun
