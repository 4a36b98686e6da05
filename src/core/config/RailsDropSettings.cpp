/*
 * Registers the fixed-order item drop for reflection, pairing the list of items and the position
 * in it with text keys.
 */
#include "core/config/RailsDropSettings.h"

#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

// The key strings are separate from the member names, so renaming a member leaves its key
// unchanged.
void RailsDropSettings::Reflect(Reflector<RailsDropSettings>& r) {
    r.Field("railsDropObjects", &RailsDropSettings::railsDropObjects);
    r.Field("railsDropIndex", &RailsDropSettings::railsDropIndex);
}

}  // namespace splashrun
