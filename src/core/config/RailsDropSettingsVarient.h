#pragma once
// Configuration section: a variant's fixed-order drop.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/assets/PrefabLibrary.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsDropSettingsVarient {
    std::vector<PrefabRef> railsDropObjects;
    int railsDropIndex = 0;

    static void Reflect(Reflector<RailsDropSettingsVarient>& r);
};

}  // namespace splashrun
