#pragma once
// Configuration section: bounds of the aim marker in screen pixels.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct InputSystem {
    float maxVertical = 1400.0f;
    float minVertical = 300.0f;
    float maxRightHorizontal = 1000.0f;
    float maxLeftHorizontal = 80.0f;

    static void Reflect(Reflector<InputSystem>& r);
};

}  // namespace splashrun
