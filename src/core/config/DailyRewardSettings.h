/*
 * Plain data: lists of coin amounts, items and sprite names, plus integer indices that start at 0.
 */
#pragma once
// Configuration section: daily reward calendar.
#include "platform/reflect/ReflectorFwd.h"
#include "core/ItemRef.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

// No index is checked against a list here; the lists start empty, so even 0 can be out of range.
struct DailyRewardSettings {
    int dayIndex = 0;
    std::vector<int> coinsReward;
    std::vector<ItemRef> dropItems;
    std::vector<std::string> itemsImages;  // sprite names
    int dropIndex = 0;
    std::vector<std::string> roomsIcons;
    int roomIndex = 0;

    static void Reflect(Reflector<DailyRewardSettings>& r);
};

}  // namespace splashrun
