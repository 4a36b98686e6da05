#include "gameplay/CoinMover.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

REGISTER_COMPONENT(CoinMover);

void CoinMover::Awake() {
    if (PlayerController* runner = Singleton<PlayerController>::Find()) player = &runner->gameObject();
}

void CoinMover::Start() {
    const GameObject* target = player.Get();
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    _flight = Tweens::CreateSequence();
    _flight.Append(Tweens::DoMove(transform(), {at.x, at.y, at.z + AHEAD}, FLIGHT_SECONDS).SetEase(Ease::Flash));
    _flight.Join(Tweens::DoScale(transform(), 0.0f, SHRINK_SECONDS).SetEase(Ease::Flash));
}

void CoinMover::OnDestroy() {
    // A level rebuilt mid-flight takes its coins with it: nothing of theirs plays on.
    _flight.Kill();
}
