/*
 * Fades the panel's alpha to 1 or 0 through FadeTo, which keeps the running tween in _fade and
 * returns it so the caller can add its own easing or completion step.
 */
#include "screens/UISmoothBlackout.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "screens/LvlUI.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(UISmoothBlackout);

void UISmoothBlackout::Reflect(Reflector<UISmoothBlackout>& r) {
    r.Field("panel", &UISmoothBlackout::panel);
    r.Field("ease", &UISmoothBlackout::ease);
    r.Field("time", &UISmoothBlackout::time, {.unit = "s"});
    r.Handler("SmoothBlackout", &UISmoothBlackout::SmoothBlackout);
    r.Handler("DisableSmoothBlackout", &UISmoothBlackout::DisableSmoothBlackout);
}

Tween UISmoothBlackout::FadeTo(float alpha) {
    _fade.Kill();
    Image* image = panel.Get();
    if (!image) return _fade = Tween();
    // The start value is read from the panel, so a fade begun at alpha 0.4 goes on from there,
    // still over the full time.
    _fade = Tweens::Number(
        *image, [](Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; }, alpha, time);
    return _fade;
}

void UISmoothBlackout::SmoothBlackout() { FadeTo(1.0f).WithEase(ease); }

void UISmoothBlackout::DisableSmoothBlackout() {
    FadeTo(0.0f).OnDone([] {
        LvlUI* ui = LvlUI::Instance();
        if (SceneObject* overlay = ui ? ui->tutorial.Get() : nullptr) overlay->Activate(true);
    });
}

}  // namespace splashrun
