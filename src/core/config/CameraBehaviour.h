#pragma once
// Configuration section: no fields; kept so the configuration keeps its sections.
#include "platform/reflect/Reflector.h"

struct CameraBehaviour {
    static void Reflect(Reflector<CameraBehaviour>&) {}
};
