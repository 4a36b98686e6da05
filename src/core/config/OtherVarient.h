#pragma once
// Configuration section: a variant's cursor settings.
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

struct OtherVarient {
    bool enableTheCursor = false;
    float cursorAnimCoef = 1.0f;

    static void Reflect(Reflector<OtherVarient>& r) {
        r.Field("enableTheCursor", &OtherVarient::enableTheCursor);
        r.Field("cursorAnimCoef", &OtherVarient::cursorAnimCoef);
    }
};

}  // namespace splashrun
