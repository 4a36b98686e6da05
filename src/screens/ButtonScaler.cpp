/*
 * Runs one looping scale tween on its own transform, remembering the scale it began from so that a
 * restart can put it back.
 */
#include "screens/ButtonScaler.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/EaseNames.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ButtonScaler);

void ButtonScaler::Reflect(Reflector<ButtonScaler>& r) {
    r.Field("MaxScale", &ButtonScaler::MaxScale);
    r.Field("Easing", &ButtonScaler::Easing);
    r.Field("time", &ButtonScaler::time);
    r.Handler("StartScaling", &ButtonScaler::StartScaling);
}

void ButtonScaler::StartScaling() {
    if (_pulse.IsActive()) {
        _pulse.Kill();
        transform().SetLocalScale(_restScale);
    } else {
        // Read only while no pulse runs: a scale taken mid-pulse would become the new rest scale
        // and drift with each restart.
        _restScale = transform().localScale();
    }
    _pulse = Tweens::Scale(transform(), MaxScale, time).WithEase(Easing).WithLoops(-1, LoopStyle::Yoyo);
}

}  // namespace splashrun
