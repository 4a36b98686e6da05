#pragma once
// What wearing an item does to the player: the three shades of the body
// and one accessory mesh on the bone its kind is worn on.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"

#include <array>
#include <string>

namespace splashrun {
using namespace engine;

enum class ItemKind { Hat, Glasses, Backpack };

}  // namespace splashrun

template <>
struct engine::EnumNames<splashrun::ItemKind> {
    static constexpr std::array names{"hat", "glasses", "backpack"};
};

namespace splashrun {

struct ItemLook {
    Color bodyColor = Color::White();  // hips to chest, upper arms
    Color limbColor = Color::Grey();   // legs
    Color headColor = Color::White();  // head and forearms
    ItemKind kind = ItemKind::Hat;
    // A mesh file below assets/, modelled in the space of the bone it is worn
    // on: the head for hats and glasses, the chest for backpacks.
    std::string mesh;

    // The player's bone that carries the accessory.
    static const char* BoneFor(ItemKind kind);

    static void Reflect(Reflector<ItemLook>& r);
};

}  // namespace splashrun
