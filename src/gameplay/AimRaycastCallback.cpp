/*
 * Turns a screen position into a ray through CameraController's main camera and stores what the
 * nearest call to GetAimInf struck, for the getters to read afterwards.
 */
#include "gameplay/AimRaycastCallback.h"

#include "core/Singleton.h"
#include "gameplay/CameraController.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(AimRaycastCallback);

SceneObject* AimRaycastCallback::GetAimInf(glm::vec3 startPos) {
    // Cleared before any early return, so a miss or an absent camera cannot leave the previous
    // point in place; Aiming treats a zero point as no hit.
    _hitCameraPos = glm::vec3(0.0f);
    _hitNormal = glm::vec3(0.0f);
    const CameraController* follow = Singleton<CameraController>::Instance();
    const Camera* camera = follow ? follow->mainCamera.Get() : nullptr;
    if (!camera) return nullptr;
    RayHit hit;
    if (!Physics::CastRay(camera->ScreenPointToRay(startPos), hit)) return nullptr;
    _hitCameraPos = hit.point;
    _hitNormal = hit.normal;
    return hit.sceneObject.Get();
}

}  // namespace splashrun
