/*
 * Plays the opening of a chest and can put it back. The state goes from Closed to Squashing, to
 * Opening when the light comes on, and to Open when the sequence ends; ChestToDefault returns it
 * to Closed from any of these. The exit button is locked on a separate timed routine, so code that
 * cuts an opening short has to deal with both the tween sequence and that routine.
 */
#include "economy/ChestOpen.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ChestOpen);

void ChestOpen::Reflect(Reflector<ChestOpen>& r) {
    r.Field("chestCover", &ChestOpen::chestCover);
    r.Field("chest", &ChestOpen::chest);
    r.Field("insideLight", &ChestOpen::insideLight);
    r.Field("treasureRays", &ChestOpen::treasureRays);
    r.Field("exitButton", &ChestOpen::exitButton);
    r.Field("headline", &ChestOpen::headline);
    r.Field("headlinePos", &ChestOpen::headlinePos);
    r.Field("headlineDeffaultPos", &ChestOpen::headlineDeffaultPos);
    r.Field("chestButtonOpen", &ChestOpen::chestButtonOpen);
    r.Field("chestCoverRotation", &ChestOpen::chestCoverRotation);
    r.Field("scaleForceChanges", &ChestOpen::scaleForceChanges);
    r.Field("scalingTime", &ChestOpen::scalingTime);
    r.Field("openTime", &ChestOpen::openTime);
    r.Handler("OpenChest", &ChestOpen::OpenChest);
    r.Handler("ChestToDefault", &ChestOpen::ChestToDefault);
    r.Handler("HeadlineToDeffault", &ChestOpen::HeadlineToDeffault);
    r.Handler("BlockExitButton", &ChestOpen::BlockExitButton);
}

namespace {
// With a headlinePos y of 100, the title moves to 91 and then springs back to 100.
constexpr glm::vec3 HEADLINE_DIP{0.0f, -9.0f, 0.0f};
}

void ChestOpen::OnEnabled() { HeadlineAnimation(); }

// A chest that is fully Open keeps its state when disabled.
void ChestOpen::OnDisabled() {
    // An opening cut short must not leave a half-squashed chest and a locked exit.
    if (_state == State::Squashing || _state == State::Opening) ChestToDefault();
}

void ChestOpen::HeadlineAnimation() {
    SceneObject* title = headline.Get();
    if (!title) return;
    // Ends the previous run first, so that two sequences never move the title at once.
    headlineSeq.Kill();
    headlineSeq = Tweens::CreateSequence();
    headlineSeq.Append(Tweens::MoveLocal(title->transform(), headlinePos + HEADLINE_DIP, 0.5f).WithEase(Ease::InSine))
        .Append(Tweens::MoveLocal(title->transform(), headlinePos, 0.2f).WithEase(Ease::InSine));
}

void ChestOpen::OpenChest() {
    SceneObject* body = chest.Get();
    // Only a Closed chest may start, so a second tap during the animation has no effect.
    if (_state != State::Closed || !body) return;
    BlockExitButton();
    if (Button* open = chestButtonOpen.Get()) open->interactable = false;
    // Read while the chest is at rest; ChestToDefault relies on it to undo a half-finished squash.
    _restScale = body->transform().localScale();
    _state = State::Squashing;
    _opening = Tweens::CreateSequence();
    // Squash and recovery each take scalingTime, and the lid turns only after both.
    _opening.Append(Tweens::Scale(body->transform(), _restScale - scaleForceChanges, scalingTime).WithEase(Ease::InQuad))
        .Append(Tweens::Scale(body->transform(), _restScale, scalingTime)
                    .WithEase(Ease::InQuad)
                    .OnDone([self = Ref<ChestOpen>(this)] {
                        if (ChestOpen* c = self.Get()) c->TurnLightOn();
                    }));
    // Without a lid the sequence simply ends after the squash, and the chest still becomes Open.
    if (SceneObject* lid = chestCover.Get()) {
        _opening.Append(Tweens::RotateLocal(lid->transform(), chestCoverRotation, openTime).WithEase(Ease::OutElastic));
    }
    _opening.OnDone([self = Ref<ChestOpen>(this)] {
        if (ChestOpen* c = self.Get()) c->_state = State::Open;
    });
}

void ChestOpen::TurnLightOn() {
    SetLight(true);
    if (ParticleEffect* rays = treasureRays.Get()) rays->Play();
    _state = State::Opening;
}

// Also works on a chest that is already Open or Closed; the first block is needed only when an
// opening is interrupted.
void ChestOpen::ChestToDefault() {
    if (_state == State::Squashing || _state == State::Opening) {
        _opening.Kill();
        // This cancels the delay that would have unlocked the exit, so the button is switched back
        // on by hand below.
        StopAllRoutines();
        if (SceneObject* body = chest.Get()) body->transform().SetLocalScale(_restScale);
        if (Button* exit = exitButton.Get()) exit->interactable = true;
    }
    if (SceneObject* lid = chestCover.Get()) lid->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (Button* open = chestButtonOpen.Get()) open->interactable = true;
    SetLight(false);
    if (ParticleEffect* rays = treasureRays.Get()) rays->Stop();
    _state = State::Closed;
}

// The running sequence is ended first, or it would go on moving the title away from the position
// set here.
void ChestOpen::HeadlineToDeffault() {
    headlineSeq.Kill();
    if (SceneObject* title = headline.Get()) title->transform().SetLocalPosition(headlineDeffaultPos);
}

void ChestOpen::BlockExitButton() {
    if (Button* exit = exitButton.Get()) exit->interactable = false;
    // Drops a delay left from an earlier call, which could otherwise unlock the exit too early. It
    // stops all of this component's routines, so any routine added later would be cut off here
    // too.
    StopAllRoutines();
    StartRoutine(ButtonActivationDelay());
}

// Looks the button up after the wait, not before, so one that disappeared in the meantime is
// skipped.
Routine ChestOpen::ButtonActivationDelay() {
    co_await WaitForSeconds{OpeningSeconds()};
    if (Button* exit = exitButton.Get()) exit->interactable = true;
}

void ChestOpen::SetLight(bool on) {
    if (Light* light = insideLight.Get()) light->SetEnabled(on);
}

}  // namespace splashrun
