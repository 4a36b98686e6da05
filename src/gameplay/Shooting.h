#pragma once
// The water's push on the aimed physics body.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class Shooting final : public Component {
public:
    static void Reflect(Reflector<Shooting>&) {}

    // A force (target - shooter) x GameSettings.shootingForce at contactPosition,
    // over the next physics step, when catchedObject carries a body. The
    // shooter is the scene's PlayerControl (on the player), or the world
    // origin without one.
    void Shoot(SceneObject* catchedObject, glm::vec3 contactPosition);
};

}  // namespace splashrun
