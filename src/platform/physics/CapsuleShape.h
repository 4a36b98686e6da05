#pragma once
#include "platform/physics/Collider.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"

#include <array>

namespace engine {

enum class CapsuleDirection { X, Y, Z };
template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::array names{"X", "Y", "Z"};
};

class CapsuleShape final : public Collider {
public:
    float radius = 0.5f;  // local units
    float height = 2.0f;  // full length including both caps, local units
    CapsuleDirection direction = CapsuleDirection::Y;  // local axis of the length

    static void Reflect(Reflector<CapsuleShape>& r);
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};

}  // namespace engine
