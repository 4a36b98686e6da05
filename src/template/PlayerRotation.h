#pragma once
// Turns the path runner's character into the drag: while the finger is held
// it turns by the latest sideways drive until its heading passes a limit;
// with no drive, or the finger lifted, it turns back to straight ahead.
// Headings are local Euler y in degrees, in [0, 360).
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class PlayerRotation final : public Component {
public:
    float rotationSpeed = 0.0f;    // interpolation factor per second
    float directionCoef = 0.0f;    // degrees of heading per unit of drive
    float rightAngleLimit = 0.0f;  // turning stops once the heading reaches this (turning right)
    float leftAngleLimit = 0.0f;   // ... or falls to this (turning left)
    float rotateDirection = 0.0f;  // the latest sideways drive

    static void Reflect(Reflector<PlayerRotation>& r);

    void GetDirectionInf(float direction) { rotateDirection = direction; }
    void RotatePlayer(float direction);

protected:
    void Update() override;

private:
    void ReturnStraight();
};

}  // namespace splashrun
