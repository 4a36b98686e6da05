#pragma once
// A chasing enemy, next to its EnemyController: once woken ("TriggerToMoveEnemy")
// it runs at the player and turns to face it, stopping 1 m short, until it is down.
#include "gameplay/ChasingEnemy.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace splashrun {
using namespace engine;

class PlayerController;

class EnemyMover final : public ChasingEnemy {
public:
    static constexpr float STOP_DISTANCE = 1.0f;  // metres from the player
    static constexpr float TURN_RATE = 5.0f;      // share of the turn per second

    Ref<Animator> animator;  // the EnemyController's, taken before the first frame
    bool needToRun = false;
    float moveSpeed = 8.0f;  // metres per second
    Ref<PlayerController> player;

    static void Reflect(Reflector<EnemyMover>& r);

    void MakeRBKinematic(bool isKinematic);
    // A downed enemy is not woken again.
    void StartChase() override;
    // One chase step of t seconds towards the player, if there is one.
    void MoveStep(float t);

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void FindLinks();
};

}  // namespace splashrun
