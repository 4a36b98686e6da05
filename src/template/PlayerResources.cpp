/*
 * Registers the pickup counter and exposes its total as a field and AddResource as a handler, each
 * under a string name.
 */
#include "template/PlayerResources.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerResources);

void PlayerResources::Reflect(Reflector<PlayerResources>& r) {
    r.Field("resourceQuantity", &PlayerResources::resourceQuantity);
    r.Handler("AddResource", &PlayerResources::AddResource);
}

}  // namespace splashrun
