#pragma once
// The pointer as the template's gestures read it, in thousandths of the
// screen: a swipe across the whole width reads 1000 whatever the device.
#include <glm/glm.hpp>

namespace splashrun {

class GestureInput {
public:
    // Screen size in pixels, never below 1: a window not yet sized must not
    // turn a gesture into infinity.
    static float Width();
    static float Height();
    // The pointer's movement this frame: "Mouse X" x 1000 / W, "Mouse Y" x 1000 / H.
    static glm::vec2 Swipe();
    // The pointer's displacement from pressPos (pixels), scaled the same way.
    static glm::vec2 Displacement(glm::vec2 pressPos);
    static glm::vec2 PointerPosition();
};

}  // namespace splashrun
