/*
 * Runs the wheel screen as a chain of phases: enabling it starts the growth tween, whose end makes
 * it Idle; a spin leaves Idle and returns to it when its tween ends. Both kinds of drop go through
 * SpinToSegment, which works out the resting angle first and then only animates towards it. The
 * exit button is unlocked by a separate timed routine rather than by the tween, so both must last
 * equally long. Disabling the screen stops the tweens and the routine.
 */
#include "economy/FortuneWheel.h"

#include "economy/WheelSegments.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/random/Random.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(FortuneWheel);

void FortuneWheel::Reflect(Reflector<FortuneWheel>& r) {
    r.Field("topSpinner", &FortuneWheel::topSpinner);
    r.Field("spinButton", &FortuneWheel::spinButton);
    r.Field("exitButton", &FortuneWheel::exitButton);
    r.Field("headline", &FortuneWheel::headline);
    r.Field("allFortuneWheel", &FortuneWheel::allFortuneWheel);
    r.Field("wheelRoundsAppearence", &FortuneWheel::wheelRoundsAppearence);
    r.Field("congratulationsEffect", &FortuneWheel::congratulationsEffect);
    r.Field("objectsOneByOne", &FortuneWheel::objectsOneByOne);
    r.Field("rbWheel", &FortuneWheel::rbWheel);
    r.Field("rotCoef", &FortuneWheel::rotCoef);
    r.Field("headLinePos", &FortuneWheel::headLinePos);
    r.Field("headLineDefaultPos", &FortuneWheel::headLineDefaultPos);
    r.Field("firstRotTime", &FortuneWheel::firstRotTime);
    r.Field("rotToEndTime", &FortuneWheel::rotToEndTime);
    r.Field("segmentDegree", &FortuneWheel::segmentDegree);
    r.Handler("FortuneWheelToDeffault", &FortuneWheel::FortuneWheelToDeffault);
    r.Handler("BlockExitButton", &FortuneWheel::BlockExitButton);
}

namespace {

// The pointer's rest place above the wheel, in the wheel group's local units.
constexpr glm::vec3 POINTER_REST{0.0f, 278.0f, 0.0f};
// The title drops a little below its rest place, then settles.
constexpr glm::vec3 HEADLINE_DIP{0.0f, -9.0f, 0.0f};

// Does nothing when either end is not set, so a screen without a group or a pointer still works.
void Reparent(Component* element, SceneObject* parent) {
    if (element && parent) element->transform().SetParent(&parent->transform(), true);
}

}  // namespace

void FortuneWheel::OnEnabled() { FortuneWheelAppearence(); }

void FortuneWheel::OnDisabled() {
    // A screen closed mid-spin must not keep turning, nor keep its exit locked.
    _spin.Kill();
    seq.Kill();
    seqHeadLine.Kill();
    // This also cancels the routine that would have unlocked the exit, which is why the next line
    // has to do it.
    StopAllRoutines();
    SetExitInteractable(true);
    _phase = Phase::Hidden;
}

bool FortuneWheel::IsIdle() const { return _phase == Phase::Idle && IsEnabledInTree(); }

void FortuneWheel::FortuneWheelAppearence() {
    FortuneWheelToDeffault();
    // Must follow the reset, which sets the phase to Hidden.
    _phase = Phase::Appearing;
    // The title moves on its own sequence and doesn't hold up the wheel. With a rest height of 300
    // it reaches 291 after 0.5 seconds and is back at 300 after 0.7.
    if (SceneObject* title = headline.Get()) {
        seqHeadLine = Tweens::CreateSequence();
        seqHeadLine.Append(Tweens::MoveLocal(title->transform(), headLinePos + HEADLINE_DIP, 0.5f).WithEase(Ease::InSine))
            .Append(Tweens::MoveLocal(title->transform(), headLinePos, 0.2f).WithEase(Ease::InSine));
    }
    SceneObject* group = allFortuneWheel.Get();
    // With no group there is no growth to wait for, and without this call the wheel would stay in
    // Appearing and refuse every spin.
    if (!group) {
        ReadyToSpin();
        return;
    }
    seq = Tweens::CreateSequence();
    // The group overshoots to 1.1 in one second while the pointer moves to its place alongside,
    // then settles at 1 in half a second, so a spin is possible 1.5 seconds after opening.
    seq.Append(Tweens::Scale(group->transform(), 1.1f, 1.0f).WithEase(Ease::InSine));
    if (Image* pointer = topSpinner.Get()) seq.Join(Tweens::MoveLocal(pointer->transform(), POINTER_REST, 1.0f));
    // The callback holds a Ref and looks the wheel up again, as the component may be gone by the
    // time the tween ends.
    seq.Append(Tweens::Scale(group->transform(), 1.0f, 0.5f).WithEase(Ease::InSine).OnDone([self = Ref<FortuneWheel>(this)] {
        if (FortuneWheel* wheel = self.Get()) wheel->ReadyToSpin();
    }));
}

void FortuneWheel::FortuneWheelToDeffault() {
    seqHeadLine.Kill();
    seq.Kill();
    if (ParticleEffect* effect = wheelRoundsAppearence.Get()) effect->Stop();
    if (ParticleEffect* effect = congratulationsEffect.Get()) effect->Stop();
    SetSpinInteractable(false);
    // Back under the group, so they grow in with the wheel.
    Reparent(spinButton.Get(), allFortuneWheel.Get());
    Reparent(topSpinner.Get(), allFortuneWheel.Get());
    if (SceneObject* title = headline.Get()) title->transform().SetLocalPosition(headLineDefaultPos);
    if (SceneObject* group = allFortuneWheel.Get()) group->transform().SetLocalScale(glm::vec3(0.0f));
    // At local scale 1 the button takes its size from the group alone as that grows.
    if (Button* spin = spinButton.Get()) spin->transform().SetLocalScale(glm::vec3(1.0f));
    _phase = Phase::Hidden;
}

void FortuneWheel::ReadyToSpin() {
    if (ParticleEffect* effect = wheelRoundsAppearence.Get()) effect->Play();
    SetSpinInteractable(true);
    // Out from under the group, so they no longer follow its scale.
    Reparent(spinButton.Get(), &sceneObject());
    Reparent(topSpinner.Get(), &sceneObject());
    _phase = Phase::Idle;
}

// Only the length of the pool is used: its index is taken as the segment index, so pool item i has
// to be segment i of the wheel.
bool FortuneWheel::StartWheelRotation(int indexDrop, const std::vector<ItemRef>& allRandomItems) {
    return SpinToSegment(indexDrop, static_cast<int>(allRandomItems.size()));
}

bool FortuneWheel::StartWheelRotationRails(const ItemRef& findObject) {
    return SpinToSegment(SegmentOf(findObject), static_cast<int>(objectsOneByOne.size()));
}

// Returns 0 both for an item in the first segment and for one the wheel lacks, so the result can't
// be used to test whether an item is on the wheel.
int FortuneWheel::SegmentOf(const ItemRef& item) const {
    const int id = item.ID();
    for (size_t k = 0; k < objectsOneByOne.size(); ++k)
        if (objectsOneByOne[k].ID() == id) return static_cast<int>(k);
    return 0;
}

// Asks for the same three conditions as SpinToSegment, without logging, so a caller can test
// before it grants. Keep the two in step: a condition added only there would let a drop be granted
// with no spin.
bool FortuneWheel::CanSpin(int segmentCount) const {
    return IsIdle() && rbWheel && WheelSegments::For(segmentCount).has_value();
}

// All the refusals come before the first change, so a false result leaves the buttons, the angle
// and the phase as they were.
bool FortuneWheel::SpinToSegment(int segment, int segmentCount) {
    if (!IsIdle()) return false;
    if (!WheelSegments::For(segmentCount)) {
        Log::Error("FortuneWheel - a wheel of {} segments cannot spin: it needs 1 to {}", segmentCount,
                   WheelSegments::MAX_SEGMENTS);
        return false;
    }
    if (!rbWheel) {
        Log::Error("FortuneWheel - rbWheel is not set: there is no wheel to spin");
        return false;
    }
    const WheelSegments wheel = *WheelSegments::For(segmentCount);
    PhysicsBody2D* body = rbWheel.Get();
    // Starts the exit timer together with the tweens below. Its length, SpinSeconds, is the sum of
    // their two durations: (1 + 4) * 1 = 5 seconds with the default times.
    BlockExitButton();
    SetSpinInteractable(false);
    segmentDegree = wheel.width();
    const int offset = Random::Range(wheel.offsetMin(), wheel.offsetMaxExclusive());
    _targetAngle = wheel.FinalAngle(segment, offset);
    // The first phase ends one full turn on, at the same orientation: a wheel resting at 90
    // degrees turns to 450, and the second phase runs from there to the target.
    const float startTurn = WheelSegments::WithinOneTurn(body->rotation()) + 360.0f;
    _spin = Tweens::CreateSequence();
    _spin.Append(Tweens::Rotate(*body, startTurn, firstRotTime * rotCoef).WithEase(Ease::InSine))
        .Append(Tweens::Rotate(*body, _targetAngle, rotToEndTime * rotCoef)
                    .WithEase(Ease::OutSine)
                    .OnDone([self = Ref<FortuneWheel>(this)] {
                        if (FortuneWheel* w = self.Get()) w->FinishRotationEffects();
                    }));
    _phase = Phase::Spinning;
    return true;
}

void FortuneWheel::BlockExitButton() {
    SetExitInteractable(false);
    // Drops an unlock still pending from an earlier call, which would otherwise open the exit
    // before the new delay is over.
    StopAllRoutines();
    StartRoutine(ButtonActivationDelay());
}

// Waits for the configured length of a spin, not for the tween itself. A change to the spin's
// tweens that SpinSeconds doesn't reflect would unlock the exit too early or too late.
Routine FortuneWheel::ButtonActivationDelay() {
    co_await WaitForSeconds{SpinSeconds()};
    SetExitInteractable(true);
}

// Ends a spin that ran its full length; one cut short by closing the screen never gets here. A
// final angle of 1890 degrees, five turns and 90, is stored as 90.
void FortuneWheel::FinishRotationEffects() {
    // Drop the spin's whole turns and keep the orientation, so the next spin
    // starts within one turn and again turns once before its run.
    if (PhysicsBody2D* body = rbWheel.Get()) body->SetRotation(WheelSegments::WithinOneTurn(body->rotation()));
    SetSpinInteractable(true);
    if (ParticleEffect* effect = congratulationsEffect.Get()) effect->Play();
    _phase = Phase::Idle;
}

void FortuneWheel::SetSpinInteractable(bool interactable) {
    if (Button* spin = spinButton.Get()) spin->interactable = interactable;
}

void FortuneWheel::SetExitInteractable(bool interactable) {
    if (Button* exit = exitButton.Get()) exit->interactable = interactable;
}

}  // namespace splashrun
