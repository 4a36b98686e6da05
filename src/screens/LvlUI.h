#pragma once
// The level result screen: after a win a headline, a coin module counting
// the attempt's coins up and a continue button; after a loss a restart
// button. Elements are shown and hidden by their scale only (0 is hidden).
// It shows the result it is told of as a level outcome listener.
//
// The two buttons reach the level outcome through onContinue and onRestart,
// bindings authored where the screen is placed; each button acts once per
// result screen shown.
#include "core/LevelOutcomeListener.h"
#include "core/Singleton.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace splashrun {
using namespace engine;

class LvlUI : public Singleton<LvlUI>, public LevelOutcomeListener {
public:
    Ref<Text> levelComplete;
    Ref<Button> lvlCompleteButton;
    Ref<Button> lvlRestartButton;
    Ref<SceneObject> tutorial;  // switched on once the blackout has faded out
    Ref<SceneObject> coinTextModule;
    Ref<Text> collectedCoinsText;
    Ref<SceneObject> blackBackground;
    Ref<SceneObject> blackBackgroundCanvas;
    // What the continue and restart buttons do before the screen hides.
    std::vector<HandlerBinding> onContinue;
    std::vector<HandlerBinding> onRestart;

    static void Reflect(Reflector<LvlUI>& r);

    // The win screen; its coins count up to Money's counter as read now.
    void ShowLevelComplete();
    void ShowLevelFailed();
    void ContinueToNextLevel();
    void RestartThisLvl();
    // Hides every element at once and stops the running result animation.
    void LvlUIInit();

    bool isResultShown() const { return _shownResult != ResultScreen::Hidden; }

    void OnLevelWon() override { ShowLevelComplete(); }
    void OnLevelLost() override { ShowLevelFailed(); }

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;

private:
    enum class ResultScreen { Hidden, Win, Lose };

    // Ends the previous result's animation where it stands.
    void StartNewSequence();

    Sequence sequenceLvlCmplt;
    int currentResultCoinsValue = 0;
    bool renewResultCoinsValueText = false;
    ResultScreen _shownResult = ResultScreen::Hidden;
};

}  // namespace splashrun
