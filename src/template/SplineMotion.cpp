/*
 * Advances a player and a camera along a path and shifts both sideways by the finger's movement
 * between physics steps. PlayerMotion runs MoveZ first, then MoveX while button 0 is held, or
 * resets the drag once it is released. MoveZ gives both positioners the same CurrentDistance,
 * which keeps them level. Each sideways step is also handed to PlayerRotation, which turns the
 * character by it.
 */
#include "template/SplineMotion.h"

#include "core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/path/PathPositioner.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "template/GestureInput.h"
#include "template/PlayerRotation.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(SplineMotion);

void SplineMotion::Reflect(Reflector<SplineMotion>& r) {
    r.Field("SplinePositionerComponent", &SplineMotion::SplinePositionerComponent, {.required = true});
    r.Field("CameraSplinePositionerComponent", &SplineMotion::CameraSplinePositionerComponent, {.required = true});
    r.Field("speedForward", &SplineMotion::speedForward, {.unit = "units/s"});
    r.Field("speedHorizontal", &SplineMotion::speedHorizontal, {.unit = "units per screen width"});
    r.Field("offsetLimitX", &SplineMotion::offsetLimitX, {.unit = "units"});
    r.Field("isMotionEnabled", &SplineMotion::isMotionEnabled);
    r.Handler("OverrideMousePosition", &SplineMotion::OverrideMousePosition);
    r.Handler("SplineCameraMovementZ", &SplineMotion::SplineCameraMovementZ);
    r.Handler("MovementState", &SplineMotion::MovementState);
}

void SplineMotion::PlayerMotion() {
    MoveZ();
    if (Input::ButtonHeld(0)) MoveX(Input::mousePosition().x);
    else if (!isFirstFrame) OverrideMousePosition();
}

void SplineMotion::MoveZ() {
    if (!isMotionEnabled) return;
    PathPositioner* player = SplinePositionerComponent.Get();
    PathPositioner* camera = CameraSplinePositionerComponent.Get();
    // Without both positioners nothing advances, not even CurrentDistance, so neither gets ahead
    // of the other.
    if (!player || !camera) return;
    CurrentDistance += speedForward * Time::StepSeconds();
    player->distance = CurrentDistance;
    camera->distance = CurrentDistance;
    // Placed now, so the physics step that follows sees the player where it is drawn.
    player->Apply();
    camera->Apply();
}

void SplineMotion::MoveX(float mousePosition) {
    if (!isMotionEnabled) return;
    if (isFirstFrame) {
        isFirstFrame = false;
    } else if (PathPositioner* player = SplinePositionerComponent.Get()) {
        // With speedHorizontal 10 and a width of 1000 pixels, a 50 pixel move gives 0.5 units,
        // however long the step took.
        const float v = speedHorizontal * (mousePosition - startMousePosition) / GestureInput::Width();
        // Sent before the edge test, so the character still turns when the sideways step is
        // dropped.
        if (PlayerRotation* rotation = Singleton<PlayerRotation>::Find()) rotation->GetDirectionInf(v);
        const float x = player->offset.x + v;
        // A step that would reach or leave the band's edge is dropped whole.
        if (x < offsetLimitX && x > -offsetLimitX) {
            player->offset.x = x;
            player->Apply();
            SplineCameraMovementX(v);
        }
    }
    // Recorded even after a dropped step, so dragging back from the edge responds at once.
    startMousePosition = mousePosition;
}

void SplineMotion::SplineCameraMovementX(float vectorX) {
    PathPositioner* camera = CameraSplinePositionerComponent.Get();
    const PathPositioner* player = SplinePositionerComponent.Get();
    if (!camera || !player) return;
    // The camera adds the same shift to its own x, keeping its sideways gap to the player, but
    // copies the player's y.
    camera->offset = {camera->offset.x + vectorX, player->offset.y};
    camera->Apply();
}

void SplineMotion::SplineCameraMovementZ(float distance) {
    if (PathPositioner* camera = CameraSplinePositionerComponent.Get()) camera->distance = distance;
}

void SplineMotion::OverrideMousePosition() {
    isFirstFrame = true;
    startMousePosition = 0.0f;
}

void SplineMotion::MovementState(bool isItEnable) { isMotionEnabled = isItEnable; }

}  // namespace splashrun
