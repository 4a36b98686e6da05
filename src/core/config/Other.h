#pragma once
// Configuration section: pointer cursor switch and speed.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct Other {
    bool enableTheCursor = false;
    float cursorAnimCoef = 1.0f;

    static void Reflect(Reflector<Other>& r);
};

}  // namespace splashrun
