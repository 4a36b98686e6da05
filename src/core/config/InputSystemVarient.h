#pragma once
// Configuration section: no fields.
#include "platform/reflect/Reflector.h"

struct InputSystemVarient {
    static void Reflect(Reflector<InputSystemVarient>&) {}
};
