/*
 * Recomputes its pose from the main camera on enabling and again after updates; with no main
 * camera the object stays where it was.
 */
#include "screens/InFrontOfCamera.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(InFrontOfCamera);

void InFrontOfCamera::Reflect(Reflector<InFrontOfCamera>& r) {
    r.Field("distance", &InFrontOfCamera::distance);
    r.Field("height", &InFrontOfCamera::height);
}

void InFrontOfCamera::Place() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Transform& eye = camera->transform();
    // The half turn about the local y axis, applied after the camera's rotation, turns the object
    // to look back at the camera.
    transform().SetPositionAndRotation(eye.position() + eye.forward() * distance + eye.up() * height,
                                       eye.rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
}

}  // namespace splashrun
