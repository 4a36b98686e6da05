#pragma once
// A light: Directional shines along its object's forward (+z) axis everywhere; Point
// shines from its object's position out to `range`.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <array>

namespace engine {

enum class LightType { Directional, Point };
template <>
struct EnumNames<LightType> {
    static constexpr std::array names{"Directional", "Point"};
};

class Light : public Component {
public:
    // Not "type": scene files use that key for the component's own type.
    LightType lightType = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;   // world units, point lights

    static void Reflect(Reflector<Light>& r);
};

}  // namespace engine
