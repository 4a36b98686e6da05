#pragma once
// A collectable item, authored as assets/items/NAME.json with "type": "Item".
// The catalogue, the shop and the reward lists name it by its file name; its
// ID comes from its path (ItemLibrary), so it is the same on every launch.
#include "core/ItemLook.h"
#include "platform/reflect/ReflectorFwd.h"

#include <string>

namespace splashrun {
using namespace engine;

struct Item {
    static constexpr const char* ASSET_TYPE = "Item";

    std::string name;     // shown in the shop; the item's name in logs and analytics
    // A texture for the UI, by its renderer name: "portrait:MESH" draws a mesh
    // file as a picture, or a PNG below assets/.
    std::string picture;
    ItemLook look;

    static void Reflect(Reflector<Item>& r);
};

}  // namespace splashrun
