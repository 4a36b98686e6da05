#pragma once
// Turns its object about its local up axis at a steady rate: coins and
// pickups that catch the eye.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class Spinner final : public Component {
public:
    float degreesPerSecond = 180.0f;

    static void Reflect(Reflector<Spinner>& r);

protected:
    void Update() override;
};

}  // namespace splashrun
