#pragma once
// Configuration section: shot force and coins per enemy hit.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct GameSettings {
    float shootingForce = 1.0f;  // push = (hit - shooter) * shootingForce
    int moneyPerHit = 10;  // coins per downed enemy

    static void Reflect(Reflector<GameSettings>& r);
};

}  // namespace splashrun
