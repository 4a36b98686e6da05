/*
 * Runs the level result screen as a small state machine: _shownResult becomes Win or Lose when a
 * result is shown, and Hidden again when the matching button is pressed. Showing a result builds
 * one tween sequence that grows the elements from scale 0; LvlUIInit kills that sequence and sets
 * them back to 0. The coin count passes through currentResultCoinsValue, which a tween writes and
 * OnAfterUpdate copies into the label.
 */
#include "screens/LvlUI.h"

#include "core/Money.h"
#include "core/StorageManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LvlUI);

void LvlUI::Reflect(Reflector<LvlUI>& r) {
    r.Field("levelComplete", &LvlUI::levelComplete);
    r.Field("lvlCompleteButton", &LvlUI::lvlCompleteButton, {.required = true});
    r.Field("lvlRestartButton", &LvlUI::lvlRestartButton, {.required = true});
    r.Field("tutorial", &LvlUI::tutorial);
    r.Field("coinTextModule", &LvlUI::coinTextModule);
    r.Field("collectedCoinsText", &LvlUI::collectedCoinsText);
    r.Field("blackBackground", &LvlUI::blackBackground);
    r.Field("blackBackgroundCanvas", &LvlUI::blackBackgroundCanvas);
    r.Field("onContinue", &LvlUI::onContinue);
    r.Field("onRestart", &LvlUI::onRestart);
    r.Handler("ContinueToNextLevel", &LvlUI::ContinueToNextLevel);
    r.Handler("RestartThisLvl", &LvlUI::RestartThisLvl);
    r.Handler("LvlUIInit", &LvlUI::LvlUIInit);
}

namespace {

void Hide(Component* element) {
    if (element) element->transform().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace

void LvlUI::OnCreate() { LvlUIInit(); }

void LvlUI::LvlUIInit() {
    Log::Info("LvlUIInit called");
    // The win animation would otherwise go on growing what is hidden here.
    sequenceLvlCmplt.Kill();
    if (SceneObject* module = coinTextModule.Get()) {
        Tweens::Kill(module->transform());
        module->transform().SetLocalScale(glm::vec3(0.0f));
    }
    if (Text* label = collectedCoinsText.Get()) {
        // The label and its transform are separate tween targets, so each is killed before the
        // scale is set.
        Tweens::Kill(*label);
        Tweens::Kill(label->transform());
        label->transform().SetLocalScale(glm::vec3(0.0f));
    }
    // Stops OnAfterUpdate from writing the label until the next win.
    renewResultCoinsValueText = false;
    currentResultCoinsValue = 0;
    Hide(lvlCompleteButton.Get());
    Hide(levelComplete.Get());
    Hide(lvlRestartButton.Get());
    _shownResult = ResultScreen::Hidden;
}

void LvlUI::StartNewSequence() {
    // The old sequence is killed while its handle is still held, since the next line replaces it.
    sequenceLvlCmplt.Kill();
    sequenceLvlCmplt = Tweens::Of(*this).CreateSequence();
}

void LvlUI::ShowLevelComplete() {
    const Money* money = Money::Instance();
    const int target = money ? money->moneyCollectedThisLevel : 0;
    StartNewSequence();
    currentResultCoinsValue = 0;
    // Seconds from this call; the first second is an empty interval.
    if (Text* headline = levelComplete.Get()) {
        // Overshoots and settles: 1.2 is reached at 1.3 s, then 1.0 at 1.4 s.
        sequenceLvlCmplt.Insert(1.0f, Tweens::Scale(headline->transform(), 1.2f, 0.3f).WithEase(Ease::InSine))
            .Insert(1.3f, Tweens::Scale(headline->transform(), 1.0f, 0.1f).WithEase(Ease::InSine));
    }
    if (SceneObject* module = coinTextModule.Get()) {
        // Starts as the headline finishes growing, reaches 1.5 at 1.6 s and rests at 1.35 from 1.7
        // s.
        sequenceLvlCmplt.Insert(1.3f, Tweens::Scale(module->transform(), 1.5f, 0.3f))
            .Insert(1.6f, Tweens::Scale(module->transform(), 1.35f, 0.1f));
    }
    if (Button* button = lvlCompleteButton.Get())
        sequenceLvlCmplt.Insert(1.6f, Tweens::Scale(button->transform(), 1.2f, 0.3f).WithEase(Ease::InSine));
    if (Text* label = collectedCoinsText.Get())
        sequenceLvlCmplt.Insert(1.6f, Tweens::Scale(label->transform(), 1.0f, 0.1f).WithEase(Ease::InSine));
    // The count runs over a share of the total, so it lands on the exact
    // total however large, and shows whole numbers on the way.
    sequenceLvlCmplt.Insert(1.6f, Tweens::Number(
                                      *this, [](LvlUI&) { return 0.0f; },
                                      [target](LvlUI& ui, float share) {
                                          // With a target of 107, a share of 0.5 gives 53.5, shown
                                          // as 54, and a share of 1 gives 107. The product is
                                          // taken in double because a float cannot hold every
                                          // whole number above 16777216.
                                          ui.currentResultCoinsValue = static_cast<int>(
                                              std::llround(static_cast<double>(target) * static_cast<double>(share)));
                                      },
                                      1.0f, 0.7f)
                                      .WithEase(Ease::Linear));
    renewResultCoinsValueText = true;
    // The win has already advanced the level index, so it is the completed level's number.
    if (Text* headline = levelComplete.Get()) {
        const StorageManager* storage = StorageManager::Instance();
        // Without a StorageManager the headline falls back to level 0.
        headline->text = fmt::format("Level {} Completed!", storage ? storage->CurrentLevelIndex() : 0);
    }
    _shownResult = ResultScreen::Win;
}

void LvlUI::ShowLevelFailed() {
    StartNewSequence();
    // The button starts growing after one second and reaches its size at 1.3 s.
    sequenceLvlCmplt.AppendInterval(1.0f);
    if (Button* button = lvlRestartButton.Get())
        sequenceLvlCmplt.Append(Tweens::Scale(button->transform(), 1.2f, 0.3f).WithEase(Ease::InSine));
    _shownResult = ResultScreen::Lose;
}

void LvlUI::ContinueToNextLevel() {
    // A second press, or a press on a screen that is not up, does nothing.
    if (_shownResult != ResultScreen::Win) return;
    // Cleared before the bindings run, so a second call made from inside one of them returns at
    // the check above.
    _shownResult = ResultScreen::Hidden;
    for (const HandlerBinding& binding : onContinue) binding.Invoke();
    // Runs after the bindings, so a result screen that a binding shows synchronously is hidden
    // again here.
    LvlUIInit();
}

void LvlUI::RestartThisLvl() {
    // Only the lose screen accepts a restart, and the same early reset of _shownResult lets it run
    // once.
    if (_shownResult != ResultScreen::Lose) return;
    _shownResult = ResultScreen::Hidden;
    for (const HandlerBinding& binding : onRestart) binding.Invoke();
    LvlUIInit();
}

// After the tweens of the frame, so the label shows this frame's count.
void LvlUI::OnAfterUpdate() {
    // The flag stays set after the count ends, so the label is rewritten each frame until
    // LvlUIInit clears it.
    if (!renewResultCoinsValueText) return;
    if (Text* label = collectedCoinsText.Get()) label->text = fmt::format("+{}", currentResultCoinsValue);
}

}  // namespace splashrun
