#pragma once
// Keeps the game camera at a fixed offset behind and above the player;
// the camera's rotation is authored.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include "platform/render/Camera.h"

namespace splashrun {
using namespace engine;

class CameraController final : public Component {
public:
    static constexpr float Y_OFFSET = 5.81f;
    static constexpr float Z_OFFSET = -6.74f;

    Ref<Camera> mainCamera;
    Ref<SceneObject> player;

    static void Reflect(Reflector<CameraController>& r);

    void Follow();

protected:
    // After every Update, so the camera stands where the player moved to this frame.
    void OnAfterUpdate() override { Follow(); }
};

}  // namespace splashrun
