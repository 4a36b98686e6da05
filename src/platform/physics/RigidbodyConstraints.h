/*
 * Six independent switches, off by default, which are compared member by member and handed to the
 * reflector under their own field names.
 */
#pragma once
// Axes a body may not move along or turn about (world axes).
#include "platform/reflect/Reflector.h"

struct RigidbodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    // The values fill the fields in declaration order, positions first, so reordering the fields
    // would change which axes this freezes.
    static RigidbodyConstraints FreezeRotation() { return {false, false, false, true, true, true}; }
    bool operator==(const RigidbodyConstraints&) const = default;

    static void Reflect(Reflector<RigidbodyConstraints>& r) {
        r.Field("freezePositionX", &RigidbodyConstraints::freezePositionX);
        r.Field("freezePositionY", &RigidbodyConstraints::freezePositionY);
        r.Field("freezePositionZ", &RigidbodyConstraints::freezePositionZ);
        r.Field("freezeRotationX", &RigidbodyConstraints::freezeRotationX);
        r.Field("freezeRotationY", &RigidbodyConstraints::freezeRotationY);
        r.Field("freezeRotationZ", &RigidbodyConstraints::freezeRotationZ);
    }
};
