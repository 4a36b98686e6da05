#pragma once
// The eye the scene is drawn from: a perspective camera at its object's transform.
// Screen points are pixels of the drawn picture with the origin at the bottom left.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/render/CameraView.h"
#include "platform/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool clearToSky = true;      // false: clear to backgroundColor
    Color backgroundColor{0.45f, 0.7f, 0.95f, 1.0f};

    static void Reflect(Reflector<Camera>& r);

    // The active scene's camera: the first enabled one tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Size of the picture in pixels; the renderer sets it each frame (540 x 960 before).
    static glm::vec2 screenSize() { return _screenSize; }
    static void SetScreenSize(glm::vec2 size) { _screenSize = size; }

    CameraView View() const;
    Ray ScreenPointToRay(glm::vec3 screenPoint) const { return View().ScreenPointToRay(screenPoint); }
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const { return View().ScreenToWorldPoint(screenPoint); }

private:
    static inline glm::vec2 _screenSize{540.0f, 960.0f};
};

}  // namespace engine
