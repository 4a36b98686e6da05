#pragma once
// Moves its object along a figure eight (a lemniscate) around where it
// started: at phase 0 it is `scale` to the right, it crosses the centre at
// phases pi/2 and 3 pi/2, and one figure takes 2 pi / speed seconds. On a
// canvas the figure is in canvas units, so it keeps its size on any screen.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class InfinityTutorial final : public Component {
public:
    float scale = 100.0f;  // half-width of the figure
    float speed = 1.0f;    // radians of phase per second of game time
    float time = 0.0f;     // the phase, radians

    static void Reflect(Reflector<InfinityTutorial>& r);

    // Where the figure eight puts an object at `phase` around `centre`.
    static glm::vec3 PointAt(glm::vec3 centre, float scale, float phase);

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    glm::vec3 StartPosition{0.0f};
};

}  // namespace splashrun
