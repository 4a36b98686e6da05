#pragma once
// A bench for the gesture library: tuning for a body and for a plain object,
// and the press point, recorded whenever the finger goes down. It drives
// nothing itself; a designer copies the call that feels right into a control.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Ref.h"
#include "template/PlayerControlTypes.h"

#include <glm/glm.hpp>

namespace engine {
class PhysicsBody;
}

namespace splashrun {
using namespace engine;

class TestMotion final : public PlayerControlTypes {
public:
    Ref<PhysicsBody> rb;
    float forceRb = 0.0f;
    float sens = 1.0f;
    float grv = 1.0f;
    float forceVerticalRb = 0.0f;
    float forceHorizontalRb = 0.0f;
    float velocityLimitXRb = 0.0f;  // m/s
    float velocityLimitYRb = 0.0f;
    float velocityLimitZRb = 0.0f;
    Ref<SceneObject> objectToMove;
    float forceTr = 0.0f;
    float forceVerticalTr = 0.0f;
    float forceHorizontalTr = 0.0f;
    float velocityLimitXTr = 0.0f;  // metres per call
    float velocityLimitYTr = 0.0f;
    float velocityLimitZTr = 0.0f;
    glm::vec2 pressPoint{0.0f};  // pixels

    static void Reflect(Reflector<TestMotion>& r);

protected:
    void Update() override;
};

}  // namespace splashrun
