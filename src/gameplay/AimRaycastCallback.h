#pragma once
// Casts the aim ray from the game camera through the marker and keeps the
// point it hit.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class AimRaycastCallback final : public Component {
public:
    static void Reflect(Reflector<AimRaycastCallback>&) {}

    // startPos: screen pixels. The object struck (the one carrying the
    // collider's body, else the collider's own), or null; also records the
    // hit point, (0, 0, 0) for a miss.
    SceneObject* GetAimInf(glm::vec3 startPos);
    glm::vec3 HitCameraPos() const { return _hitCameraPos; }
    // The struck surface's normal; (0, 0, 0) for a miss.
    glm::vec3 HitNormal() const { return _hitNormal; }

private:
    glm::vec3 _hitCameraPos{0.0f};
    glm::vec3 _hitNormal{0.0f};
};

}  // namespace splashrun
