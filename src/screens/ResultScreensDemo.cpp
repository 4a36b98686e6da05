/*
 * Drives LvlUI and UISmoothBlackout directly, showing a win on the first frame and, after
 * ShowLoss, a loss once a routine has waited lossDelay.
 */
#include "screens/ResultScreensDemo.h"

#include "core/Money.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "screens/LvlUI.h"
#include "screens/UISmoothBlackout.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ResultScreensDemo);

void ResultScreensDemo::Reflect(Reflector<ResultScreensDemo>& r) {
    r.Field("coins", &ResultScreensDemo::coins);
    r.Field("lossDelay", &ResultScreensDemo::lossDelay, {.unit = "s"});
    r.Handler("ShowLoss", &ResultScreensDemo::ShowLoss);
    r.Handler("FadeOut", &ResultScreensDemo::FadeOut);
}

void ResultScreensDemo::OnFirstFrame() {
    // The coins go in first because ShowLevelComplete reads its target once, when called.
    if (Money* money = Money::Instance()) money->AddMoney(coins);
    if (LvlUI* ui = LvlUI::Instance()) ui->ShowLevelComplete();
    if (UISmoothBlackout* blackout = UISmoothBlackout::Instance()) blackout->SmoothBlackout();
}

void ResultScreensDemo::ShowLoss() {
    FadeOut();
    StartRoutine(LoseLater());
}

void ResultScreensDemo::FadeOut() {
    if (UISmoothBlackout* blackout = UISmoothBlackout::Instance()) blackout->DisableSmoothBlackout();
}

Routine ResultScreensDemo::LoseLater() {
    // The default 0.6 s outlasts the blackout's default 0.5 s fade. A delay shorter than the fade
    // would stop the fade-out midway, and the tutorial overlay would not be switched on.
    co_await WaitForSeconds{lossDelay};
    if (UISmoothBlackout* blackout = UISmoothBlackout::Instance()) blackout->SmoothBlackout();
    if (LvlUI* ui = LvlUI::Instance()) ui->ShowLevelFailed();
}

}  // namespace splashrun
