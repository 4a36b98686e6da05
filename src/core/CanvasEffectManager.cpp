/*
 * Runs the fade as one sequence: a tween to opaque, the queued changes, a tween back to clear,
 * then taps are let through again. The tweens move only alphaCannalEffect, which OnAfterUpdate
 * copies to the image while inActive is set.
 */
#include "core/CanvasEffectManager.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CanvasEffectManager);

void CanvasEffectManager::Reflect(Reflector<CanvasEffectManager>& r) {
    r.Field("blackEffect", &CanvasEffectManager::blackEffect);
    r.Field("alphaCannalEffect", &CanvasEffectManager::alphaCannalEffect);
    r.Field("inActive", &CanvasEffectManager::inActive);
    r.Handler("BlackEffectForSwitching",
              static_cast<void (CanvasEffectManager::*)()>(&CanvasEffectManager::BlackEffectForSwitching));
}

void CanvasEffectManager::BlackEffectForSwitching() { BlackEffectForSwitching(nullptr); }

void CanvasEffectManager::BlackEffectForSwitching(std::function<void()> atDark) {
    // The queue is separate from the sequence, so killing a fade before its dark moment loses no
    // change: the next sequence runs the old and new ones together.
    if (atDark) _atDark.push_back(std::move(atDark));
    inActive = true;
    if (Image* image = blackEffect.Get()) image->catchesPointer = true;
    // One fade at a time: a second call carries on from where the first stands.
    _fade.Kill();
    // The sequence has no target of its own: its calls check that this component still lives.
    const Ref<CanvasEffectManager> self(this);
    _fade = Tweens::Of(*this).CreateSequence();
    _fade.Append(FadeTo(1.0f))
        .AppendCallback([self] {
            if (CanvasEffectManager* fade = self.Get()) fade->RunAtDark();
        })
        .Append(FadeTo(0.0f))
        .UseRealTime(true)
        .OnDone([self] {
            if (CanvasEffectManager* fade = self.Get()) fade->EnableCkick();
        });
}

// Each half lasts the full 0.5 s from any opacity: a call at 0.6 spends it on the remaining 0.4.
Tween CanvasEffectManager::FadeTo(float alpha) {
    return Tweens::Number(
               *this, [](CanvasEffectManager& m) { return m.alphaCannalEffect; },
               [](CanvasEffectManager& m, float a) { m.alphaCannalEffect = a; }, alpha, HALF_SECONDS)
        .WithEase(Ease::InQuad);
}

void CanvasEffectManager::RunAtDark() {
    std::vector<std::function<void()>> due;
    // Emptying the queue first lets a change request another fade without altering the list being
    // looped over.
    due.swap(_atDark);
    for (const auto& change : due) change();
}

void CanvasEffectManager::OnAfterUpdate() {
    if (!inActive) return;
    if (Image* image = blackEffect.Get()) image->color.a = alphaCannalEffect;
}

void CanvasEffectManager::EnableCkick() {
    if (Image* image = blackEffect.Get()) {
        // Written directly, because clearing inActive stops OnAfterUpdate from copying the last
        // value.
        image->color.a = 0.0f;
        image->catchesPointer = false;
    }
    alphaCannalEffect = 0.0f;
    inActive = false;
}

}  // namespace splashrun
