/*
 * Runs the level through two flags, levelStarted and _levelCompleted, which this code sets and
 * does not clear. Update polls for the press that starts play; Finish calls LevelComplete when the
 * player arrives. From there this class drives the other components directly. Each is reached
 * through a reference that may be empty, and an empty one costs only the steps that use it.
 */
#include "template/LevelControl.h"

#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "template/CameraControl.h"
#include "template/CompleteUI.h"
#include "template/Finish.h"
#include "template/GameplayUI.h"
#include "template/PlayerControl.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelControl);

void LevelControl::Reflect(Reflector<LevelControl>& r) {
    r.Field("cameraControl", &LevelControl::cameraControl, {.required = true});
    r.Field("playerControl", &LevelControl::playerControl, {.required = true});
    r.Field("finish", &LevelControl::finish, {.required = true});
    r.Field("gameplayUI", &LevelControl::gameplayUI, {.required = true});
    r.Field("completeUI", &LevelControl::completeUI, {.required = true});
}

void LevelControl::Update() {
    if (!levelStarted && Input::ButtonPressed(0)) LevelStart();
}

void LevelControl::LevelStart() {
    levelStarted = true;
    if (GameplayUI* ui = gameplayUI.Get()) ui->ShowTextInf();
    if (PlayerControl* control = playerControl.Get()) control->ActivateControl();
    if (CameraControl* camera = cameraControl.Get()) camera->ActivateCameraFollow();
}

void LevelControl::LevelComplete() {
    if (_levelCompleted) return;
    _levelCompleted = true;
    PlayerControl* control = playerControl.Get();
    // Control goes off before the pull starts: otherwise PlayerControl would keep setting sideways
    // and forward velocity on every physics step, against the tween.
    if (control) control->DeactivateControl();
    if (Finish* end = finish.Get(); end && control) end->MoveToFinishCenter(control->playerRb.Get());
    if (CompleteUI* panel = completeUI.Get()) panel->PlayConfetti();
    if (GameplayUI* ui = gameplayUI.Get()) ui->HideTextInf();
    StartRoutine(ShowPanelLater());
}

Routine LevelControl::ShowPanelLater() {
    co_await WaitForSeconds{PANEL_DELAY};
    // Looked up again after the wait, since the reference may have emptied in the meantime.
    if (CompleteUI* panel = completeUI.Get()) panel->LevelComplete();
}

}  // namespace splashrun
