#pragma once
// A wall that does not stay down: each press of one of its buttons
// (ObstacleButton) sinks it as always, and `openSeconds` after the press (at
// least the button's whole sinking) it rises back to where it stood, over
// `closeSeconds`. Pressed too early, it is up again when the runner arrives;
// a press while it rises sinks it again and starts the wait over.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class ClosingWall final : public Component {
public:
    float openSeconds = 1.5f;   // from the press to the start of the rise
    float closeSeconds = 0.6f;  // the rise back to where it stood

    static void Reflect(Reflector<ClosingWall>& r);

    // Called by its buttons on each press.
    void Pressed();
    // Seconds from a press to the start of the rise: what a player judges
    // the press by.
    float RiseDelay() const;

protected:
    void OnFirstFrame() override;

private:
    glm::vec3 _standing{0.0f};
    Tween _rise;
};

}  // namespace splashrun
