/*
 * Ties the daily reward members to their names in the configuration data, so one description
 * serves loading and saving.
 */
#include "core/config/DailyRewardSettings.h"

#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

// Each string is a key in the data: renaming one cuts off values authored under the old name.
void DailyRewardSettings::Reflect(Reflector<DailyRewardSettings>& r) {
    r.Field("dayIndex", &DailyRewardSettings::dayIndex);
    r.Field("coinsReward", &DailyRewardSettings::coinsReward);
    r.Field("dropItems", &DailyRewardSettings::dropItems);
    r.Field("itemsImages", &DailyRewardSettings::itemsImages);
    r.Field("dropIndex", &DailyRewardSettings::dropIndex);
    r.Field("roomsIcons", &DailyRewardSettings::roomsIcons);
    r.Field("roomIndex", &DailyRewardSettings::roomIndex);
}

}  // namespace splashrun
