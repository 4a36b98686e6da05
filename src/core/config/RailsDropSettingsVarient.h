#pragma once
// Configuration section: a variant's fixed-order drop.
#include "core/ItemRef.h"
#include "platform/reflect/ReflectorFwd.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsDropSettingsVarient {
    std::vector<ItemRef> railsDropObjects;  // the fixed drop order
    int railsDropIndex = 0;

    static void Reflect(Reflector<RailsDropSettingsVarient>& r);
};

}  // namespace splashrun
