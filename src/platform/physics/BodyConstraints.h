#pragma once
// Axes a body may not move along or turn about (world axes).
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

struct BodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    static BodyConstraints FreezeRotation() { return {false, false, false, true, true, true}; }
    bool operator==(const BodyConstraints&) const = default;

    static void Reflect(Reflector<BodyConstraints>& r);
};

}  // namespace engine
