/*
 * Sorts each frame into one of three moments and steers the tutorial hand from the result. Update
 * asks CurrentMoment first, then takes the hand away, starts the start-screen step, or adds up
 * idle seconds until the run step is due. Which gesture is showing is read back from the cursor
 * every frame; the stage itself remembers only the idle seconds.
 */
#include "tutorial/TutorialStage.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "screens/LvlUI.h"
#include "tutorial/TutorialCursor.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(TutorialStage);

void TutorialStage::Reflect(Reflector<TutorialStage>& r) {
    r.Field("cursor", &TutorialStage::cursor);
    r.Field("startScreen", &TutorialStage::startScreen);
    r.Field("blackout", &TutorialStage::blackout);
    r.Field("startStep", &TutorialStage::startStep);
    r.Field("runStep", &TutorialStage::runStep);
    r.Field("idleSeconds", &TutorialStage::idleSeconds, {.unit = "s"});
}

// The order of the tests is their priority: a shown result or a blackout with any alpha beats the
// start screen, and the start screen beats a run. An absent object fails its own test, so with
// nothing found the moment is Hidden.
TutorialStage::Moment TutorialStage::CurrentMoment() const {
    const LvlUI* results = Singleton<LvlUI>::Find();
    if (results && results->isResultShown()) return Moment::Hidden;
    if (const Image* panel = blackout.Get(); panel && panel->IsEnabledInTree() && panel->color.a > 0.0f)
        return Moment::Hidden;
    if (const SceneObject* overlay = startScreen.Get(); overlay && overlay->IsActiveInTree()) return Moment::StartScreen;
    const PlayerController* player = Singleton<PlayerController>::Find();
    return player && player->isPlayerControlActive ? Moment::Run : Moment::Hidden;
}

void TutorialStage::Update() {
    TutorialCursor* hand = cursor.Get();
    if (!hand) return;
    const Moment moment = CurrentMoment();
    // One frame outside a run forfeits the idle time gathered so far, so the next run counts from
    // zero.
    if (moment != Moment::Run) _idle = 0.0f;
    switch (moment) {
        case Moment::Hidden:
            if (hand->isTutorialActive) hand->RemoveTutorial();
            hand->ResetIdleTime();
            break;
        case Moment::StartScreen:
            if (!hand->isTutorialActive) hand->RunStep(startStep);
            break;
        case Moment::Run:
            if (hand->isTutorialActive && hand->tutorialIndex != runStep) hand->RemoveTutorial();
            // The cursor's own repeat waits for this stage's call instead.
            hand->ResetIdleTime();
            if (Input::ButtonHeld(0) || hand->isTutorialActive) {
                _idle = 0.0f;
                break;
            }
            _idle += Time::FrameSeconds();
            // With idleSeconds at 1.5 and frames of 0.5 s, the third idle frame gets here. The
            // total is left standing: an active hand clears it next frame, otherwise the step is
            // asked for again.
            if (_idle >= idleSeconds) hand->RunStep(runStep);
            break;
    }
}

}  // namespace splashrun
