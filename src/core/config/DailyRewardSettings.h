#pragma once
// Configuration section: daily reward calendar.
#include "platform/reflect/Reflector.h"
#include "platform/assets/PrefabLibrary.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

struct DailyRewardSettings {
    int dayIndex = 0;
    std::vector<int> coinsReward;
    std::vector<PrefabRef> dropItems;
    std::vector<std::string> itemsImages;  // sprite names
    int dropIndex = 0;
    std::vector<std::string> roomsIcons;
    int roomIndex = 0;

    static void Reflect(Reflector<DailyRewardSettings>& r) {
        r.Field("dayIndex", &DailyRewardSettings::dayIndex);
        r.Field("coinsReward", &DailyRewardSettings::coinsReward);
        r.Field("dropItems", &DailyRewardSettings::dropItems);
        r.Field("itemsImages", &DailyRewardSettings::itemsImages);
        r.Field("dropIndex", &DailyRewardSettings::dropIndex);
        r.Field("roomsIcons", &DailyRewardSettings::roomsIcons);
        r.Field("roomIndex", &DailyRewardSettings::roomIndex);
    }
};

}  // namespace splashrun
