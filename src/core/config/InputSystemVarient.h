#pragma once
// Configuration section: no fields.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct InputSystemVarient {
    static void Reflect(Reflector<InputSystemVarient>&) {}
};

}  // namespace splashrun
