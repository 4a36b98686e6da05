/*
 * Plays looping hand demonstrations of gestures, and replays the last one after a stretch without
 * touches. A step method calls BeginStep, which ends a running step and records the number, then
 * builds tweens whose last callback starts the same step again. Update ends the step when the
 * finger is down and counts idle time while none is active; WatchIdle, started by RepeatTutorial,
 * reads that count and replays tutorialIndex through RunStep. isTutorialActive ties these
 * together, and RemoveTutorial is the common way out that stops the tweens and hides the hand,
 * press mark and arrows.
 */
#include "tutorial/TutorialCursor.h"

#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Trail.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(TutorialCursor);

namespace {
constexpr float APPEAR_DELAY = 1.0f;
constexpr float TILT_TIME = 0.3f;
constexpr float TAP_HOLD = 0.5f;
constexpr float SWIPE_TIME = 0.7f;
constexpr float DRAG_TIME = 2.0f;
constexpr glm::vec3 TILTED{0, 0, 10};
constexpr glm::vec3 UPRIGHT{0, 0, 0};

void ShowTrailObject(Trail* trail, bool visible) {
    if (trail) trail->sceneObject().Activate(visible);
}
void ClearTrail(Trail* trail) {
    if (trail) trail->Clear();
}
}  // namespace

void TutorialCursor::Reflect(Reflector<TutorialCursor>& r) {
    r.Field("handCursor", &TutorialCursor::handCursor);
    r.Field("arrows", &TutorialCursor::arrows);
    r.Field("click", &TutorialCursor::click);
    r.Field("trailInfinitive", &TutorialCursor::trailInfinitive);
    r.Field("trailUpDown", &TutorialCursor::trailUpDown);
    r.Field("infinitiveMotion", &TutorialCursor::infinitiveMotion);
    r.Field("downMotion", &TutorialCursor::downMotion);
    r.Field("upMotion", &TutorialCursor::upMotion);
    r.Field("rightMotion", &TutorialCursor::rightMotion);
    r.Field("leftMotion", &TutorialCursor::leftMotion);
    r.Field("rightLeftMotion", &TutorialCursor::rightLeftMotion);
    r.Field("tutorialIndex", &TutorialCursor::tutorialIndex);
    r.Handler("ClickTutorial", &TutorialCursor::ClickTutorial);
    r.Handler("DownSwipeTutorial", &TutorialCursor::DownSwipeTutorial);
    r.Handler("MoveInfinitiveTutorial", &TutorialCursor::MoveInfinitiveTutorial);
    r.Handler("UpSwipeTutorial", &TutorialCursor::UpSwipeTutorial);
    r.Handler("RightSwipeTutorial", &TutorialCursor::RightSwipeTutorial);
    r.Handler("LeftSwipeTutorial", &TutorialCursor::LeftSwipeTutorial);
    r.Handler("MoveRightLeftTutorial", &TutorialCursor::MoveRightLeftTutorial);
    r.Handler("RemoveTutorial", &TutorialCursor::RemoveTutorial);
    r.Handler("RepeatTutorial", &TutorialCursor::RepeatTutorial);
    r.Handler("ActivateTutorial", &TutorialCursor::ActivateTutorial);
    r.Handler("DeactivateTutorial", &TutorialCursor::DeactivateTutorial);
}

bool TutorialCursor::TutorialEnabled() {
    const GameConfig* config = GameConfig::Instance();
    return config && config->TutorialSettings.isTutorialEnabled;
}

float TutorialCursor::RepeatTime() {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->TutorialSettings.repeatTime : 0.0f;
}

// Wraps a step method for use as a tween callback. The Ref is looked up when the callback runs,
// which does nothing if it yields null. The return type is deduced, so this body must stay above
// its uses in the file.
auto TutorialCursor::Call(Step step) {
    return [self = Ref<TutorialCursor>(this), step] {
        if (TutorialCursor* cursor = self.Get()) (cursor->*step)();
    };
}

void TutorialCursor::OnFirstFrame() { SetHandVisible(false); }

void TutorialCursor::Update() {
    const bool enabled = TutorialEnabled();
    if (Input::ButtonHeld(0) && isTutorialActive && enabled) {
        RemoveTutorial();
        _inputTimeCounter = 0.0f;
        ClearTrail(trailInfinitive.Get());
        ClearTrail(trailUpDown.Get());
    }
    if (enabled && !isTutorialActive) _inputTimeCounter += Time::FrameSeconds();
}

// Cleared so that RepeatTutorial can start a new watcher once the component is enabled again.
void TutorialCursor::OnDisabled() { _watching = false; }  // its routine ends with it

// Returns false and changes nothing when tutorials are off. RemoveTutorial moves the hand to
// HIDDEN_POSITION, so a step must place the hand after this call, not before. The number outlives
// the step, which lets WatchIdle replay it.
bool TutorialCursor::BeginStep(int number) {
    if (!TutorialEnabled()) return false;
    if (isTutorialActive) RemoveTutorial();
    tutorialIndex = number;
    _inputTimeCounter = 0.0f;
    return true;
}

void TutorialCursor::ClickTutorial() {
    SceneObject* hand = handCursor.Get();
    if (!hand || !BeginStep(0)) return;
    isTutorialActive = true;
    ShowTrailObject(trailInfinitive.Get(), false);
    ShowTrailObject(trailUpDown.Get(), false);
    Transform& t = hand->transform();
    const glm::vec3 startAngles = t.localEulerAngles();
    // Cursor and Click are toggles, so the chain relies on starting with the hand hidden and the
    // mark off: the hand shows after 1 s, the mark comes on at 1.3 s and goes off at 1.8 s, and
    // ClickMoveRepeat restarts at 2.1 s.
    _sequence = Tweens::CreateSequence();
    _sequence.AppendInterval(APPEAR_DELAY)
        .AppendCallback(Call(&TutorialCursor::Cursor))
        .Append(Tweens::RotateLocal(t, TILTED, TILT_TIME))
        .AppendCallback(Call(&TutorialCursor::Click))
        .AppendInterval(TAP_HOLD)
        .AppendCallback([self = Ref<TutorialCursor>(this), startAngles] {
            TutorialCursor* cursor = self.Get();
            SceneObject* h = cursor ? cursor->handCursor.Get() : nullptr;
            if (!h) return;
            h->transform().SetLocalEulerAngles(startAngles);
            cursor->Click();
        })
        .Append(Tweens::RotateLocal(t, UPRIGHT, TILT_TIME))
        .AppendCallback(Call(&TutorialCursor::ClickMoveRepeat));
}

void TutorialCursor::SwipeTutorial(int number, const std::vector<glm::vec3>& motion, Step repeat) {
    SceneObject* hand = handCursor.Get();
    if (!hand || !TutorialEnabled()) return;
    // Checked before BeginStep, so an empty path leaves a running step and tutorialIndex as they
    // were.
    if (motion.empty()) {
        Log::Warning("TutorialCursor on \"{}\": step {} has no points; it is skipped", sceneObject().name, number);
        return;
    }
    BeginStep(number);
    Transform& t = hand->transform();
    t.SetLocalPosition(motion.front());
    // Cleared after the hand has jumped to the first point, so the trail starts empty for this
    // swipe.
    ClearTrail(trailUpDown.Get());
    ShowTrailObject(trailInfinitive.Get(), false);
    ShowTrailObject(trailUpDown.Get(), true);
    isTutorialActive = true;
    PathOptions options;
    options.type = PathType::Linear;
    options.orientation = PathOrientation::TopDown2D;
    options.resolution = 10;
    _sequence = Tweens::CreateSequence();
    _sequence.AppendInterval(APPEAR_DELAY)
        .AppendCallback(Call(&TutorialCursor::Cursor))
        .Append(Tweens::RotateLocal(t, TILTED, TILT_TIME))
        .AppendCallback(Call(&TutorialCursor::Click))
        .Append(Tweens::PathLocal(t, motion, SWIPE_TIME, options).WithEase(Ease::InQuad))
        .AppendCallback(Call(&TutorialCursor::Click))
        .Append(Tweens::RotateLocal(t, UPRIGHT, TILT_TIME))
        .AppendCallback(Call(repeat));
}

// The number must match the case in RunStep, and the repeat method must lead back to the same
// step, or a replay would show another gesture.
void TutorialCursor::DownSwipeTutorial() { SwipeTutorial(1, downMotion, &TutorialCursor::MoveDownRepeat); }
void TutorialCursor::UpSwipeTutorial() { SwipeTutorial(3, upMotion, &TutorialCursor::MoveUpRepeat); }
void TutorialCursor::RightSwipeTutorial() { SwipeTutorial(4, rightMotion, &TutorialCursor::MoveRightRepeat); }
void TutorialCursor::LeftSwipeTutorial() { SwipeTutorial(5, leftMotion, &TutorialCursor::MoveLeftRepeat); }

void TutorialCursor::MoveInfinitiveTutorial() {
    SceneObject* hand = handCursor.Get();
    if (!hand || !TutorialEnabled()) return;
    if (infinitiveMotion.empty()) {
        Log::Warning("TutorialCursor on \"{}\": step 2 has no points; it is skipped", sceneObject().name);
        return;
    }
    BeginStep(2);
    ShowTrailObject(trailUpDown.Get(), false);
    ShowTrailObject(trailInfinitive.Get(), true);
    Transform& t = hand->transform();
    t.SetLocalPosition(DRAG_START);
    isTutorialActive = true;
    SetHandVisible(true);
    PathOptions options;
    options.type = PathType::CatmullRom;
    options.resolution = 5;
    // This tween is not part of _sequence; RemoveTutorial stops it through Tweens::Kill on the
    // hand's transform. When done it calls this method again, so the drag restarts every 2 s
    // without a pause.
    Tweens::PathLocal(t, infinitiveMotion, DRAG_TIME, options)
        .WithEase(Ease::Linear)
        .OnDone(Call(&TutorialCursor::MoveInfinitiveTutorial));
}

void TutorialCursor::MoveRightLeftTutorial() {
    SceneObject* hand = handCursor.Get();
    if (!hand || !TutorialEnabled()) return;
    if (rightLeftMotion.empty()) {
        Log::Warning("TutorialCursor on \"{}\": step 6 has no points; it is skipped", sceneObject().name);
        return;
    }
    BeginStep(6);
    isTutorialActive = true;
    ShowTrailObject(trailInfinitive.Get(), false);
    ShowTrailObject(trailUpDown.Get(), false);
    Transform& t = hand->transform();
    t.SetLocalPosition(DRAG_START);
    t.SetLocalEulerAngles(TILTED);
    SetHandVisible(true);
    // Set outright rather than toggled: the mark stays on for the whole drag, whatever state it
    // was in.
    if (Image* tap = click.Get(); tap && !tap->enabled()) tap->SetEnabled(true);
    ArrowsCondition(true);
    PathOptions options;
    options.type = PathType::CatmullRom;
    options.resolution = 5;
    _sequence = Tweens::CreateSequence();
    _sequence.Append(Tweens::PathLocal(t, rightLeftMotion, DRAG_TIME, options).WithEase(Ease::Linear))
        .AppendCallback(Call(&TutorialCursor::MoveRightLeftTutorial));
}

void TutorialCursor::RemoveTutorial() {
    if (Image* tap = click.Get()) tap->SetEnabled(false);
    isTutorialActive = false;
    if (SceneObject* hand = handCursor.Get()) {
        // Stopped before the hand is moved, or a live path tween could pull it back from
        // HIDDEN_POSITION.
        Tweens::Kill(hand->transform());
        _sequence.Kill();
        hand->transform().SetLocalPosition(HIDDEN_POSITION);
    } else {
        // The sequence is stopped even when the hand is gone, so its callbacks cannot start the
        // step again.
        _sequence.Kill();
    }
    SetHandVisible(false);
    ArrowsCondition(false);
}

// Keeps to one watcher at a time; _watching is cleared when WatchIdle ends or the component is
// disabled.
void TutorialCursor::RepeatTutorial() {
    if (_watching || !IsEnabledInTree()) return;
    _watching = true;
    StartRoutine(WatchIdle());
}

Routine TutorialCursor::WatchIdle() {
    for (;;) {
        // A repeat time of zero or less still waits a frame between checks.
        const float wait = RepeatTime() / 3.0f;
        // Checking three times per period makes a replay up to about a third late: with repeatTime
        // 6 it checks every 2 s and replays after roughly 6 to 8 s. The wait uses real seconds,
        // while the count adds Time::FrameSeconds.
        if (wait > 0.0f) co_await WaitForRealSeconds{wait};
        else co_await NextFrame{};
        // Switched off, or deactivated during the wait: no step shows any more.
        if (!TutorialEnabled() || deactivateTutorial) break;
        if (!isTutorialActive && _inputTimeCounter >= RepeatTime()) {
            // Reset before the finger test, so a finger held at this moment costs a full new wait.
            _inputTimeCounter = 0.0f;
            if (!Input::ButtonHeld(0)) RunStep(tutorialIndex);
        }
    }
    _watching = false;
}

void TutorialCursor::RunStep(int number) {
    switch (number) {
        case 0: ClickTutorial(); break;
        case 1: DownSwipeTutorial(); break;
        case 2: MoveInfinitiveTutorial(); break;
        case 3: UpSwipeTutorial(); break;
        case 4: RightSwipeTutorial(); break;
        case 5: LeftSwipeTutorial(); break;
        case 6: MoveRightLeftTutorial(); break;
        default: break;  // no such step
    }
}

// Resets the flags and the count and selects the tap step, but starts no step and no watcher; a
// watcher that has already ended needs RepeatTutorial.
void TutorialCursor::ActivateTutorial() {
    deactivateTutorial = false;
    isTutorialActive = false;
    tutorialIndex = 0;
    _inputTimeCounter = 0.0f;
}

// WatchIdle sees the flag at its next check and ends. BeginStep does not test it, so a step called
// directly still plays.
void TutorialCursor::DeactivateTutorial() {
    RemoveTutorial();
    _inputTimeCounter = 0.0f;
    deactivateTutorial = true;
}

void TutorialCursor::Click() {
    if (Image* tap = click.Get()) tap->SetEnabled(!tap->enabled());
}

void TutorialCursor::Cursor() {
    if (SceneObject* hand = handCursor.Get()) SetHandVisible(!hand->IsActiveSelf());
}

void TutorialCursor::SetHandVisible(bool visible) {
    if (SceneObject* hand = handCursor.Get()) hand->Activate(visible);
}

// Cursor hides the hand first, so it stays hidden if tutorials were switched off meanwhile and the
// next step refuses to start. The swipe repeats below work the same way.
void TutorialCursor::ClickMoveRepeat() {
    Cursor();
    ClickTutorial();
}
void TutorialCursor::MoveDownRepeat() {
    Cursor();
    DownSwipeTutorial();
}
void TutorialCursor::MoveUpRepeat() {
    Cursor();
    UpSwipeTutorial();
}
void TutorialCursor::MoveRightRepeat() {
    Cursor();
    RightSwipeTutorial();
}
void TutorialCursor::MoveLeftRepeat() {
    Cursor();
    LeftSwipeTutorial();
}

void TutorialCursor::ArrowsCondition(bool activeCondition) {
    for (const Ref<SceneObject>& arrow : arrows) {
        if (SceneObject* a = arrow.Get()) a->Activate(activeCondition);
    }
}

}  // namespace splashrun
