#pragma once
// The aim marker on a screen-space canvas: it follows the finger's travel
// since the press, inside GameConfig.InputSystem's bounds, and glides back
// to its anchor when the finger is up. World positions under the canvas are
// screen pixels.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include "platform/ui/LayoutRect.h"

namespace splashrun {
using namespace engine;

class AimUI final : public Component {
public:
    static constexpr float RETURN_SPEED = 750.0f;  // canvas units per second
    // The screen GameConfig.InputSystem's pixel bounds are authored for; on
    // another screen they scale with it, so the marker reaches the same part of it.
    static constexpr float AUTHORED_WIDTH = 540.0f;
    static constexpr float AUTHORED_HEIGHT = 960.0f;

    Ref<LayoutRect> aim;
    glm::vec3 firstPressPos{0.0f};  // pointer at the last press, screen pixels
    glm::vec3 aimUIPos{0.0f};       // the marker's world position at the last press

    static void Reflect(Reflector<AimUI>& r);

    void AimUIStart();
    // Places the marker for the pointer now and returns where it went.
    glm::vec3 AimUIMotion();
    // One frame of the glide home.
    void AimUIPositionToDeffault();
    void AimUIToDeffault();
};

}  // namespace splashrun
