#include "tutorial/TutorialStage.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/input/Input.h"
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
}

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
    switch (CurrentMoment()) {
        case Moment::Hidden:
            if (hand->isTutorialActive) hand->RemoveTutorial();
            hand->ResetIdleTime();
            break;
        case Moment::StartScreen:
            if (!hand->isTutorialActive) hand->RunStep(startStep);
            break;
        case Moment::Run:
            if (Input::ButtonHeld(0)) hand->ResetIdleTime();
            if (hand->isTutorialActive && hand->tutorialIndex != runStep) hand->RemoveTutorial();
            if (!hand->isTutorialActive) hand->tutorialIndex = runStep;
            break;
    }
}

}  // namespace splashrun
