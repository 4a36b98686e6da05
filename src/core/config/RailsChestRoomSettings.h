#pragma once
// Configuration section: chest room reward order and coin range.
#include "platform/reflect/ReflectorFwd.h"
#include "core/ItemRef.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

struct RailsChestRoomSettings {
    std::vector<int> orderDrop;
    int orderIndex = 0;
    std::vector<ItemRef> orderDropObjects;
    int orderDropObjectsIndex = 0;
    std::vector<std::string> imagesForBestReward;  // sprite names
    int minCoinsReward = 0;
    int maxCoinsReward = 0;  // inclusive

    static void Reflect(Reflector<RailsChestRoomSettings>& r);
};

}  // namespace splashrun
