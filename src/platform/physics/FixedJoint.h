#pragma once
// Holds two bodies (or a body and the world) rigidly together.
#include "platform/physics/Joint.h"
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

class FixedJoint final : public Joint {
public:
    static void Reflect(Reflector<FixedJoint>& r);
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other) const override;
};

}  // namespace engine
