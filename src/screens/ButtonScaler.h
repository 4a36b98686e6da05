#pragma once
// An endless pulse of a button's scale, there and back, started by a binding.
// Starting it again stops the running pulse first (back at the rest scale),
// so pulses never pile up on a button shown many times.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace splashrun {
using namespace engine;

class ButtonScaler final : public Component {
public:
    glm::vec3 MaxScale{1.1f};      // at the far end of the pulse
    Ease Easing = Ease::InOutSine;
    float time = 0.5f;             // seconds for one half of the pulse

    static void Reflect(Reflector<ButtonScaler>& r);

    void StartScaling();

private:
    Tween _pulse;
    glm::vec3 _restScale{1.0f};
};

}  // namespace splashrun
