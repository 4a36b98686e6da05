#pragma once
// Configuration section: no fields; kept so the configuration keeps its sections.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct CameraBehaviour {
    static void Reflect(Reflector<CameraBehaviour>&) {}
};

}  // namespace splashrun
