/*
 * Starts an endless alpha tween on the FadeGroup beside it when enabled and kills it when
 * disabled; without a group it logs a warning and does nothing.
 */
#include "screens/FadePulse.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(FadePulse);

void FadePulse::Reflect(Reflector<FadePulse>& r) {
    r.Field("lowestAlpha", &FadePulse::lowestAlpha);
    r.Field("halfPeriod", &FadePulse::halfPeriod, {.unit = "s"});
}

void FadePulse::OnEnabled() {
    FadeGroup* group = FindComponent<FadeGroup>();
    if (!group) {
        Log::Warning("FadePulse on \"{}\" needs a FadeGroup beside it", sceneObject().name);
        return;
    }
    // Killing the last fade can leave alpha partway down, so it is reset first; the tween then
    // swings between 1 and lowestAlpha.
    group->alpha = 1.0f;
    _fade = Tweens::Number(
                *group, [](FadeGroup& g) { return g.alpha; }, [](FadeGroup& g, float a) { g.alpha = a; },
                lowestAlpha, halfPeriod)
                .WithEase(Ease::InOutSine)
                .WithLoops(-1, LoopStyle::Yoyo)
                .UseRealTime(true);
}

void FadePulse::OnDisabled() { _fade.Kill(); }

}  // namespace splashrun
