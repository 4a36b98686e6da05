/*
 * Runs one attempt from start to end. ActivateControlsAfterTime waits and then sets the path
 * follower moving; contacts pick the outcome by the other object's tag; a loss stops the runner at
 * once, while the finish reports the win after WIN_DELAY. ResetPlayer puts the runner back at the
 * start. Two pieces of state tie this together: _epoch, which makes a waiting routine give up
 * after a loss or reset, and the enabled state of playerCollider, which tells the contact handlers
 * whether the attempt is still open. Aiming is separate and turns the spine.
 */
#include "gameplay/PlayerController.h"

#include "core/LevelOutcome.h"
#include "core/LevelPrefab.h"
#include "core/Singleton.h"
#include "gameplay/ChasingEnemy.h"
#include "gameplay/ParticlesManager.h"
#include "gameplay/PunchingEnemy.h"
#include "gameplay/WaterAmount.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/path/PathFollower.h"
#include "platform/path/Spline.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerController);

namespace {
constexpr float AIM_DISTANCE = 10.0f;  // along the aim ray, from the camera
// A look vector this close to straight up or down has no heading to turn to.
constexpr float MAX_VERTICAL_COSINE = 0.9999f;

// Brings each angle into the range 0 to 360: 725 becomes 5, and -30, whose fmod keeps the sign,
// becomes 330.
glm::vec3 WrapDegrees(glm::vec3 e) {
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}
}  // namespace

void PlayerController::Reflect(Reflector<PlayerController>& r) {
    r.Field("playerSpinePointToRotate", &PlayerController::playerSpinePointToRotate);
    r.Field("offsetX", &PlayerController::offsetX, {.unit = "deg"});
    r.Field("offsetY", &PlayerController::offsetY);
    r.Field("offsetZ", &PlayerController::offsetZ);
    r.Field("speedRot", &PlayerController::speedRot);
    r.Field("speedMotion", &PlayerController::speedMotion, {.unit = "path units/s"});
    r.Field("isPlayerControlActive", &PlayerController::isPlayerControlActive);
    r.Field("isPlayerRun", &PlayerController::isPlayerRun);
    r.Field("playerCollider", &PlayerController::playerCollider);
    r.Field("animator", &PlayerController::animator);
    r.Handler("ResetPlayer", &PlayerController::ResetPlayer);
    r.Handler("ActivateControlsAfterTime", &PlayerController::ActivateControlsAfterTime);
}

void PlayerController::OnCreate() {
    splineFollower = FindComponent<PathFollower>();
    playerRb = FindComponent<PhysicsBody>();
    if (PathFollower* follower = splineFollower.Get()) follower->followSpeed = 0.0f;
}

PathFollower* PlayerController::Follower() {
    // A level may hand over its path before OnCreate ran.
    if (!splineFollower) splineFollower = FindComponent<PathFollower>();
    return splineFollower.Get();
}

void PlayerController::SetFollowSpeed(float speed) {
    if (PathFollower* follower = Follower()) follower->followSpeed = speed;
}

void PlayerController::AssignPath(LevelPath* path) {
    PathFollower* follower = Follower();
    if (!follower) {
        Log::Warning("Player \"{}\" has no PathFollower: it cannot run the level's path; add one",
                     sceneObject().name);
        return;
    }
    follower->SetPath(path);
}

// The epoch is passed by value at the time of the call: started at 3, the routine finds 4 after a
// loss and gives up.
void PlayerController::ActivateControlsAfterTime(float time) { StartRoutine(ActivateAfter(time, _epoch)); }

Routine PlayerController::ActivateAfter(float time, uint32_t epoch) {
    co_await WaitForSeconds{time};
    if (epoch != _epoch) co_return;  // lost or reset while waiting
    isPlayerControlActive = true;
    SetFollowSpeed(speedMotion);
    if (Animator* a = animator.Get()) a->SetBool("Run", true);
}

// Leaves the runner waiting at the start until the next ActivateControlsAfterTime. It may be
// called in mid-wait: the bumped epoch drops a pending start as well as a pending win.
void PlayerController::ResetPlayer() {
    ++_epoch;
    SetFollowSpeed(0.0f);
    PathFollower* follower = Follower();
    if (follower) follower->Restart();
    transform().SetLocalPosition({0, 0, 0});
    // A loss or a win switched the collider off, and while it is off ContactsOff swallows each
    // contact.
    if (CapsuleShape* collider = playerCollider.Get()) collider->SetEnabled(true);
    // Without a level there is no path to go back to; the old one stays.
    if (LevelPrefab* level = Singleton<LevelPrefab>::Find(); level && follower) follower->SetPath(level->spline.Get());
    if (Animator* a = animator.Get()) {
        a->Rebind();
        a->Evaluate(0.0f);
        a->SetBool("Run", false);
    }
    // The tank clamps the sum: from -2, adding 4 gives exactly 2, and from 1 the 5 is cut to 2.
    if (WaterAmount* water = Singleton<WaterAmount>::Instance()) water->ChangeWaterAmount(RESET_WATER);
}

// The finish contact has already done the first two steps, and repeating them changes nothing.
// Clearing the control flag makes later animation events leave the follow speed alone.
void PlayerController::OnLevelWon() {
    if (Animator* a = animator.Get()) a->SetBool("Run", false);
    if (CapsuleShape* collider = playerCollider.Get()) collider->SetEnabled(false);
    isPlayerControlActive = false;
    isPlayerRun = false;
    if (PhysicsBody* body = playerRb.Get()) body->SetVelocity(glm::vec3(0.0f));
}

// Call it once a frame: it closes only part of the remaining turn, scaled by the frame time, so a
// second call would turn the spine faster.
void PlayerController::RotatePlayerForAiming(const Camera& mainCamera, glm::vec3 pos) {
    SceneObject* spine = playerSpinePointToRotate.Get();
    if (!spine) return;
    const Ray ray = mainCamera.ScreenPointToRay(pos);
    const glm::vec3 aimed = mainCamera.transform().position() + AIM_DISTANCE * glm::normalize(ray.direction);
    // The look rotation is taken from the world origin towards the aimed point;
    // the authored offsets are tuned to that.
    const float length = glm::length(aimed);
    // The first test keeps a zero vector out of the division. When either test fails, the target
    // of an earlier call stays in force.
    if (length > 1e-5f && std::abs(aimed.y / length) < MAX_VERTICAL_COSINE) {
        const glm::vec3 euler = WrapDegrees(QuatToEuler(LookRotation(aimed / length)));
        _spineTarget = EulerToQuat(euler + glm::vec3(offsetX, offsetY, offsetZ));
        _hasSpineTarget = true;
    }
    if (!_hasSpineTarget) return;
    // The share of the remaining turn closed this frame; 1 - e^(-k dt) equals
    // k dt for short frames and adds up the same at any frame rate.
    const float share = 1.0f - std::exp(-std::max(speedRot, 0.0f) * Time::FrameSeconds());
    Transform& bone = spine->transform();
    bone.SetRotation(glm::normalize(glm::slerp(bone.rotation(), _spineTarget, share)));
}

bool PlayerController::ContactsOff() const {
    // Contacts buffered in the step that ended the attempt arrive after it.
    const CapsuleShape* collider = playerCollider.Get();
    // Without an assigned collider contacts stay on, as nothing then marks the end of the attempt.
    return collider && !collider->enabled();
}

void PlayerController::OnTriggerEntered(Collider& other) {
    if (ContactsOff()) return;
    SceneObject& object = other.sceneObject();
    if (object.HasTag("Enemy")) {
        PunchEnemyOn(object);
        LoseSequence();
    } else if (object.HasTag("Finish")) {
        if (Animator* a = animator.Get()) a->SetBool("Run", false);
        // Switching the collider off closes the attempt to further contacts, so an enemy touched
        // during the win delay no longer causes a loss.
        if (CapsuleShape* collider = playerCollider.Get()) collider->SetEnabled(false);
        if (ParticlesManager* particles = Singleton<ParticlesManager>::Instance()) particles->ActivateParticles();
        StartRoutine(WinAfterDelay());
    } else if (object.HasTag("Collectable")) {
        // Two of the player's colliders may touch it in one step: it counts once.
        if (!object.IsActiveInTree()) return;
        object.Activate(false);
        if (WaterAmount* water = Singleton<WaterAmount>::Instance()) water->ChangeWaterAmount(COLLECTABLE_WATER);
        scene().Destroy(object);
    } else if (object.HasTag("Jump")) {
        if (Animator* a = animator.Get()) a->SetTrigger("Jump");
    } else if (object.HasTag("TriggerToMoveEnemy")) {
        WakeEnemyAt(object);
    }
}

void PlayerController::OnCollisionBegan(const Collision& collision) {
    SceneObject* object = collision.sceneObject.Get();
    if (!object || ContactsOff()) return;
    if (object->HasTag("Obstacle")) {
        LoseSequence();
    } else if (object->HasTag("Enemy")) {
        PunchEnemyOn(*object);
        LoseSequence();
    }
}

void PlayerController::PunchEnemyOn(SceneObject& enemy) {
    if (PunchingEnemy* puncher = enemy.FindComponent<PunchingEnemy>()) puncher->Punch();
    else Log::Warning("\"{}\" is tagged Enemy but has no enemy component to punch with", enemy.name);
}

void PlayerController::WakeEnemyAt(SceneObject& trigger) {
    if (ChasingEnemy* chaser = trigger.FindInAncestors<ChasingEnemy>()) chaser->StartChase();
    else Log::Warning("Trigger \"{}\" has no chasing enemy on it or above it to wake", trigger.name);
}

// Ends the attempt as a loss. The outcome is told last, so whatever it sets off meets a runner
// that is already stopped, without control and closed to further contacts.
void PlayerController::LoseSequence() {
    // Drops a start still waiting in ActivateAfter, which would otherwise set the dead runner
    // moving.
    ++_epoch;
    if (Animator* a = animator.Get()) a->SetTrigger("Die");
    SetFollowSpeed(0.0f);
    isPlayerControlActive = false;
    if (PhysicsBody* body = playerRb.Get()) body->SetVelocity({0, 0, 0});
    if (CapsuleShape* collider = playerCollider.Get()) collider->SetEnabled(false);
    if (LevelOutcome* outcome = Singleton<LevelOutcome>::Find()) outcome->Lose();
    else Log::Warning("No level outcome in the scene: the loss ends nothing");
}

Routine PlayerController::WinAfterDelay() {
    // Kept from before the wait, so a reset within the delay cancels the win instead of ending the
    // new attempt.
    const uint32_t epoch = _epoch;
    co_await WaitForSeconds{WIN_DELAY};
    if (epoch != _epoch) co_return;  // reset before the second was up
    if (LevelOutcome* outcome = Singleton<LevelOutcome>::Find()) outcome->Win();
    else Log::Warning("No level outcome in the scene: the finish wins nothing");
}

}  // namespace splashrun
