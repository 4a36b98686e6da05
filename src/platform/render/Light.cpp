/*
 * Registers the light component and gives its four fields the names by which reflection knows
 * them, with range marked in metres.
 */
#include "platform/render/Light.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::Reflect(Reflector<Light>& r) {
    r.Field("lightType", &Light::lightType);
    r.Field("color", &Light::color);
    r.Field("intensity", &Light::intensity);
    r.Field("range", &Light::range, {.unit = "m"});
}

}  // namespace engine
