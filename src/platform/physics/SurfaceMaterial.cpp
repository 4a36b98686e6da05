/*
 * Registers friction and bounciness with the reflector under the same names as the fields.
 */
#include "platform/physics/SurfaceMaterial.h"

#include "platform/reflect/Reflector.h"

namespace engine {

void SurfaceMaterial::Reflect(Reflector<SurfaceMaterial>& r) {
    r.Field("friction", &SurfaceMaterial::friction);
    r.Field("bounciness", &SurfaceMaterial::bounciness);
}

}  // namespace engine
