#pragma once
// The full-screen blackout panel behind the result screen: fades in when a
// level ends, out when the player goes on, and then brings the tutorial
// overlay back. Only one fade runs at a time: a new one stops the running
// one where it stands (a stopped fade-out does not bring the overlay back).
#include "core/LevelOutcomeListener.h"
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseNames.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace splashrun {
using namespace engine;

class UISmoothBlackout : public Singleton<UISmoothBlackout>, public LevelOutcomeListener {
public:
    Ref<Image> panel;
    Ease ease = Ease::InSine;  // of the fade-in; the fade-out uses the default easing
    float time = 0.5f;         // seconds of each fade

    static void Reflect(Reflector<UISmoothBlackout>& r);

    void SmoothBlackout();
    void DisableSmoothBlackout();

    void OnLevelWon() override { SmoothBlackout(); }
    void OnLevelLost() override { SmoothBlackout(); }
    void OnResultClosed() override { DisableSmoothBlackout(); }

private:
    Tween FadeTo(float alpha);

    Tween _fade;
};

}  // namespace splashrun
