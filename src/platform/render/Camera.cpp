/*
 * Links a camera component in the scene to the plain view maths. The reflected fields let data set
 * the lens, main() picks which camera to draw from, and View() copies transform, lens and the
 * shared screen size into a CameraView, so later changes to the component do not reach a view
 * already taken.
 */
#include "platform/render/Camera.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::Reflect(Reflector<Camera>& r) {
    r.Field("fieldOfView", &Camera::fieldOfView, {.unit = "deg"});
    r.Field("nearClipPlane", &Camera::nearClipPlane);
    r.Field("farClipPlane", &Camera::farClipPlane);
    r.Field("clearToSky", &Camera::clearToSky);
    r.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : scene->FindAll<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->sceneObject().tag == "MainCamera") return camera;
        // Kept only as the fallback; the search goes on because a tagged camera may come later.
        if (!first) first = camera;
    }
    return first;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.fieldOfView = fieldOfView;
    view.nearClipPlane = nearClipPlane;
    view.farClipPlane = farClipPlane;
    view.viewportSize = _screenSize;
    return view;
}

}  // namespace engine
