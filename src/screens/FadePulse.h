#pragma once
// Fades its canvas group's alpha down and back up for ever, in real time so
// pauses do not stop it: a panel that asks to be looked at.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace splashrun {
using namespace engine;

class FadePulse final : public Component {
public:
    float lowestAlpha = 0.25f;
    float halfPeriod = 0.8f;  // seconds from full to lowest

    static void Reflect(Reflector<FadePulse>& r);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Tween _fade;
};

}  // namespace splashrun
