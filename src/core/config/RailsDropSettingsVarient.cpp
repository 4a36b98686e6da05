/*
 * Registers a variant's fixed-order drop under the same two keys as RailsDropSettings, but on a
 * separate type with its own position.
 */
#include "core/config/RailsDropSettingsVarient.h"

#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void RailsDropSettingsVarient::Reflect(Reflector<RailsDropSettingsVarient>& r) {
    r.Field("railsDropObjects", &RailsDropSettingsVarient::railsDropObjects);
    r.Field("railsDropIndex", &RailsDropSettingsVarient::railsDropIndex);
}

}  // namespace splashrun
