#include "screens/FadePulse.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

REGISTER_COMPONENT(FadePulse);

void FadePulse::OnEnable() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) {
        Log::Warning("FadePulse on \"{}\" needs a CanvasGroup beside it", gameObject().name);
        return;
    }
    group->alpha = 1.0f;
    _fade = Tweens::DoValue(
                *group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
                lowestAlpha, halfPeriod)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUpdate(true);
}

void FadePulse::OnDisable() { _fade.Kill(); }
