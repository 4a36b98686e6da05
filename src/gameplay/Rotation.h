#pragma once
// A decoration that swings back and forth between where it was placed and
// that place + movementVector, one cycle every `period` seconds of game time.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class Rotation final : public Component {
public:
    glm::vec3 startingPosition{0.0f};  // taken before the first frame
    glm::vec3 movementVector{0.0f};
    float movementFactor = 0.0f;       // 0..1 along movementVector
    float period = 2.0f;               // seconds per cycle; not positive: stays put

    static void Reflect(Reflector<Rotation>& r);

protected:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace splashrun
