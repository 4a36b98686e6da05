/*
 * Places the camera at the player's position plus a fixed world-space offset, leaving its rotation
 * alone.
 */
#include "gameplay/CameraController.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CameraController);

void CameraController::Reflect(Reflector<CameraController>& r) {
    r.Field("mainCamera", &CameraController::mainCamera, {.required = true});
    r.Field("player", &CameraController::player);
}

void CameraController::Follow() {
    Camera* camera = mainCamera.Get();
    SceneObject* target = player.Get();
    if (!camera || !target) return;
    const glm::vec3 p = target->transform().position();
    // The offset ignores the player's rotation and nothing is smoothed: a player at (1, 0, 10)
    // puts the camera at (1, 5.81, 3.26).
    camera->transform().SetPosition({p.x, p.y + Y_OFFSET, p.z + Z_OFFSET});
}

}  // namespace splashrun
