#pragma once
// How a collider's surface responds. Bullet multiplies the two sides' values.
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

struct SurfaceMaterial {
    float friction = 0.6f;    // Coulomb coefficient; 0 slides like ice
    float bounciness = 0.0f;  // restitution in 0..1

    static void Reflect(Reflector<SurfaceMaterial>& r);
};

}  // namespace engine
