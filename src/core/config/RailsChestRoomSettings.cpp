/*
 * Describes the chest room's drop order, drop objects, reward images and coin range by name for
 * the configuration data.
 */
#include "core/config/RailsChestRoomSettings.h"

#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void RailsChestRoomSettings::Reflect(Reflector<RailsChestRoomSettings>& r) {
    r.Field("orderDrop", &RailsChestRoomSettings::orderDrop);
    r.Field("orderIndex", &RailsChestRoomSettings::orderIndex);
    r.Field("orderDropObjects", &RailsChestRoomSettings::orderDropObjects);
    r.Field("orderDropObjectsIndex", &RailsChestRoomSettings::orderDropObjectsIndex);
    r.Field("imagesForBestReward", &RailsChestRoomSettings::imagesForBestReward);
    // Minimum and maximum are separate fields; nothing here ties them together, so their order
    // depends on the data.
    r.Field("minCoinsReward", &RailsChestRoomSettings::minCoinsReward);
    r.Field("maxCoinsReward", &RailsChestRoomSettings::maxCoinsReward);
}

}  // namespace splashrun
