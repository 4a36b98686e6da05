#pragma once
// Configuration section: the fixed-order item drop.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsDropSettings {
    std::vector<ItemRef> railsDropObjects;  // the fixed drop order
    int railsDropIndex = 0;

    static void Reflect(Reflector<RailsDropSettings>& r);
};

}  // namespace splashrun
