/*
 * Maps an item's look to its JSON keys and its kind to the bone that carries it.
 */
#include "core/ItemLook.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

// Any kind other than Backpack, including one added later, lands on the head.
const char* ItemLook::BoneFor(ItemKind kind) { return kind == ItemKind::Backpack ? "Chest" : "Head"; }

void ItemLook::Reflect(Reflector<ItemLook>& r) {
    r.Field("bodyColor", &ItemLook::bodyColor);
    r.Field("limbColor", &ItemLook::limbColor);
    r.Field("headColor", &ItemLook::headColor);
    r.Field("kind", &ItemLook::kind);
    r.Field("mesh", &ItemLook::mesh);
}

}  // namespace splashrun
