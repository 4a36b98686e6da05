#pragma once
// Configuration section: the fixed-order item drop.
#include "platform/reflect/ReflectorFwd.h"
#include "economy/ItemRef.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsDropSettings {
    std::vector<ItemRef> railsDropObjects;  // the fixed drop order
    int railsDropIndex = 0;

    static void Reflect(Reflector<RailsDropSettings>& r);
};

}  // namespace splashrun
