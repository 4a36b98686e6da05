/*
 * Follows a target by replaying the separation measured on the first frame, so the scene's own
 * placement of camera and target sets the framing.
 */
#include "template/CameraControl.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CameraControl);

void CameraControl::Reflect(Reflector<CameraControl>& r) {
    r.Field("followTarget", &CameraControl::followTarget, {.required = true});
    r.Handler("ActivateCameraFollow", &CameraControl::ActivateCameraFollow);
    r.Handler("DeactivateCameraFollow", &CameraControl::DeactivateCameraFollow);
}

void CameraControl::OnFirstFrame() {
    if (const SceneObject* target = followTarget.Get())
        positionDifference = target->transform().position() - transform().position();
}

void CameraControl::OnAfterUpdate() {
    const SceneObject* target = followTarget.Get();
    if (!cameraFollowActive || !target) return;
    // Subtracting target minus camera gives the camera back: a target at z 5 and a camera at z -3
    // record 8, so a target at z 20 puts the camera at z 12.
    transform().SetPosition(target->transform().position() - positionDifference);
    transform().SetRotation(EulerToQuat(target->transform().eulerAngles()));
}

}  // namespace splashrun
