#pragma once
// Configuration section: a variant's cursor settings.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct OtherVarient {
    bool enableTheCursor = false;
    float cursorAnimCoef = 1.0f;

    static void Reflect(Reflector<OtherVarient>& r);
};

}  // namespace splashrun
