/*
 * Turns two animation events into follow speeds for the runner: one slows it down and the other
 * brings it back to running pace, both through PlayerController::SetFollowSpeed.
 */
#include "gameplay/PlayerAnimator.h"

#include "gameplay/PlayerController.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerAnimator);

void PlayerAnimator::Reflect(Reflector<PlayerAnimator>& r) {
    r.Field("player", &PlayerAnimator::player);
    r.Handler("Stop", &PlayerAnimator::Stop);
    r.Handler("ResumeMovement", &PlayerAnimator::ResumeMovement);
}

// The speed drops to 1, not 0, so the runner still creeps along the path.
void PlayerAnimator::Stop() {
    if (PlayerController* runner = player.Get(); runner && runner->isPlayerControlActive)
        runner->SetFollowSpeed(STOP_SPEED);
}

void PlayerAnimator::ResumeMovement() {
    if (PlayerController* runner = player.Get(); runner && runner->isPlayerControlActive)
        runner->SetFollowSpeed(RESUME_SPEED);
}

}  // namespace splashrun
