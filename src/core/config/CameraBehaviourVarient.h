#pragma once
// Configuration section: no fields.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct CameraBehaviourVarient {
    static void Reflect(Reflector<CameraBehaviourVarient>&) {}
};

}  // namespace splashrun
