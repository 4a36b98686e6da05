#pragma once
// The runner: moved along the level path by its path follower, turns its
// spine towards the aim, and ends the attempt through its contacts (a
// standing enemy or an obstacle loses, the finish wins one second later).
// Stops on a win and goes back to the start when the next attempt begins.
#include "core/LevelOutcomeListener.h"
#include "core/PathRunner.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {
class Animator;
class Camera;
class CapsuleShape;
class LevelPath;
class PathFollower;
class PhysicsBody;
class Routine;
}  // namespace engine

namespace splashrun {
using namespace engine;


class PlayerController final : public PathRunner, public LevelOutcomeListener {
public:
    Ref<SceneObject> playerSpinePointToRotate;
    float offsetX = 0.0f;  // degrees added to the aim rotation
    float offsetY = 0.0f;
    float offsetZ = 0.0f;
    float speedRot = 8.0f;       // 1/s: how fast the spine closes on the aim
    float speedMotion = 10.0f;   // path units per second while running
    bool isPlayerControlActive = false;
    bool isPlayerRun = false;
    Ref<PhysicsBody> playerRb;             // looked up on this object at creation
    Ref<CapsuleShape> playerCollider;
    Ref<PathFollower> splineFollower;    // looked up on this object at creation
    Ref<Animator> animator;

    static constexpr float COLLECTABLE_WATER = 0.5f;
    static constexpr float RESET_WATER = 4.0f;  // more than the tank's range: always full
    static constexpr float WIN_DELAY = 1.0f;    // seconds from the finish to the win

    static void Reflect(Reflector<PlayerController>& r);

    void ResetPlayer();
    // The run starts `time` seconds of game time later, unless the player
    // loses or is reset meanwhile.
    void ActivateControlsAfterTime(float time);
    // pos: screen pixels (z unused).
    void RotatePlayerForAiming(const Camera& mainCamera, glm::vec3 pos);
    void AssignPath(LevelPath* path) override;
    // The follow speed, for the animation events (PlayerAnimator).
    void SetFollowSpeed(float speed);

    void OnTriggerEntered(Collider& other) override;
    void OnCollisionBegan(const Collision& collision) override;

    void OnLevelWon() override;
    void OnAttemptReset() override { ResetPlayer(); }

protected:
    void OnCreate() override;

private:
    Routine ActivateAfter(float time, uint32_t epoch);
    Routine WinAfterDelay();
    void LoseSequence();
    void PunchEnemyOn(SceneObject& enemy);
    void WakeEnemyAt(SceneObject& trigger);
    PathFollower* Follower();
    bool ContactsOff() const;

    glm::quat _spineTarget{1, 0, 0, 0};
    bool _hasSpineTarget = false;
    // Bumped by a loss and a reset: a pending activation of an older epoch does nothing.
    uint32_t _epoch = 0;
};

}  // namespace splashrun
