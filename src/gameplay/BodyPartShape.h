#pragma once
// What one body part looks like: a primitive centred on its object, its full
// extents and its colour. A capsule limb stands along its local y: size.y is
// the limb's length between its joints, size.x across; its round caps reach
// past both joints by half of that, so jointed limbs always overlap. On
// waking it gives its object the MeshRenderer and scale that draw it.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace splashrun {
using namespace engine;

enum class BodyShape { Capsule, Box, Sphere };

}  // namespace splashrun

template <>
struct engine::EnumNames<splashrun::BodyShape> {
    static constexpr std::array names{"capsule", "box", "sphere"};
};

namespace splashrun {

class BodyPartShape final : public Component {
public:
    BodyShape shape = BodyShape::Box;
    glm::vec3 size{0.25f};  // metres
    Color color = Color::White();
    float drawDistance = 0.0f;  // metres from the camera it is drawn within; 0: always

    static void Reflect(Reflector<BodyPartShape>& r);

    // Recolours the part as drawn (a downed enemy turns grey).
    void SetColor(Color newColor);

protected:
    void OnCreate() override;
};

}  // namespace splashrun
