#pragma once
// Configuration section: no fields.
#include "platform/reflect/Reflector.h"

struct CameraBehaviourVarient {
    static void Reflect(Reflector<CameraBehaviourVarient>&) {}
};
