#pragma once
// Configuration section: tutorial switch and idle time.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct TutorialSettings {
    bool isTutorialEnabled = true;
    float repeatTime = 3.0f;  // idle seconds before a step shows again

    static void Reflect(Reflector<TutorialSettings>& r);
};

}  // namespace splashrun
