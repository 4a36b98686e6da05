/*
 * Flies a dropped coin to a point ahead of the runner while shrinking it to nothing. The runner is
 * looked up on creation and its position read once on the first frame; without one the coin stays
 * put, silent.
 */
#include "gameplay/CoinMover.h"

#include "core/Singleton.h"
#include "core/sound/GameSounds.h"
#include "gameplay/PlayerController.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CoinMover);

void CoinMover::OnCreate() {
    if (PlayerController* runner = Singleton<PlayerController>::Find()) player = &runner->sceneObject();
}

void CoinMover::OnFirstFrame() {
    const SceneObject* target = player.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    _flight = Tweens::CreateSequence();
    _flight.Append(Tweens::Move(transform(), {at.x, at.y, at.z + AHEAD}, FLIGHT_SECONDS)
                       .WithEase(Ease::Flash)
                       .OnDone([] { GameSounds::Play(SoundCue::Coin); }));
    // Joined, so both tweens start together: the sound plays at 0.6 s, with 0.4 s of shrinking
    // left.
    _flight.Join(Tweens::Scale(transform(), 0.0f, SHRINK_SECONDS).WithEase(Ease::Flash));
}

void CoinMover::OnDestroyed() {
    // A level rebuilt mid-flight takes its coins with it: nothing of theirs plays on.
    _flight.Kill();
}

}  // namespace splashrun
