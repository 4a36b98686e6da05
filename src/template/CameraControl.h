#pragma once
// Keeps the camera at a fixed world offset from its target once switched on,
// taking the target's rotation: the offset does not turn with the target.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class CameraControl final : public Component {
public:
    Ref<SceneObject> followTarget;
    glm::vec3 positionDifference{0.0f};  // target minus camera, taken before the first frame
    bool cameraFollowActive = false;

    static void Reflect(Reflector<CameraControl>& r);

    void ActivateCameraFollow() { cameraFollowActive = true; }
    void DeactivateCameraFollow() { cameraFollowActive = false; }

protected:
    void OnFirstFrame() override;
    void OnAfterUpdate() override;
};

}  // namespace splashrun
