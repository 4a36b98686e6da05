#pragma once
// The path runner: each physics step the player and the camera advance
// together along the level path, and a drag shifts both sideways within
// offsetLimitX of the centre line. The first step of each drag only records
// the finger, so a press never jumps the player.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class PathPositioner;
}

namespace splashrun {
using namespace engine;

class SplineMotion final : public Component {
public:
    Ref<PathPositioner> SplinePositionerComponent;
    Ref<PathPositioner> CameraSplinePositionerComponent;
    float speedForward = 0.0f;     // path units per second
    float speedHorizontal = 0.0f;  // offset units per screen width of drag
    float offsetLimitX = 0.0f;     // units either side of the centre line, never reached
    float startMousePosition = 0.0f;  // pixels: the finger's x at the previous step of the drag
    bool isFirstFrame = true;
    float CurrentDistance = 0.0f;
    bool isMotionEnabled = true;   // authored false for a runner that waits for the start

    static void Reflect(Reflector<SplineMotion>& r);

    void MoveZ();
    void MoveX(float mousePosition);
    void PlayerMotion();
    void SplineCameraMovementX(float vectorX);
    void SplineCameraMovementZ(float distance);
    // The next drag starts fresh.
    void OverrideMousePosition();
    void MovementState(bool isItEnable);

protected:
    void OnPhysicsStep() override { PlayerMotion(); }
};

}  // namespace splashrun
