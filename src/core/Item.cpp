/*
 * Binds the JSON keys of an item asset to its fields, with the look nested as its own record.
 */
#include "core/Item.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void Item::Reflect(Reflector<Item>& r) {
    r.Field("name", &Item::name);
    r.Field("picture", &Item::picture);
    r.Field("look", &Item::look);
}

}  // namespace splashrun
