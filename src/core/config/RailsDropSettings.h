#pragma once
// Configuration section: the fixed-order item drop.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/assets/PrefabLibrary.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsDropSettings {
    std::vector<PrefabRef> railsDropObjects;
    int railsDropIndex = 0;

    static void Reflect(Reflector<RailsDropSettings>& r);
};

}  // namespace splashrun
