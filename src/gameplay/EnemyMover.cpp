/*
 * Moves an enemy towards the player in per-frame steps while needToRun is set and its animator is
 * enabled. StartChase sets the flag, and switching the animator off halts the movement without
 * clearing it. Links to the animator and the player are looked up lazily, and a link that is still
 * empty is tried again at the next lookup.
 */
#include "gameplay/EnemyMover.h"

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "gameplay/EnemyBodies.h"
#include "gameplay/EnemyController.h"
#include "gameplay/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Time.h"
#include "platform/path/Spline.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(EnemyMover);

namespace {
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 along = to - from;
    const float distance = glm::length(along);
    // Returning the goal itself prevents overshoot: a 4 m step from 3 m away lands exactly on it.
    // The second test keeps the division below away from zero.
    if (distance <= maxStep || distance < 1e-6f) return to;
    return from + along / distance * maxStep;
}
}  // namespace

void EnemyMover::Reflect(Reflector<EnemyMover>& r) {
    r.Field("needToRun", &EnemyMover::needToRun);
    r.Field("moveSpeed", &EnemyMover::moveSpeed, {.unit = "m/s"});
    r.Handler("MakeRBKinematic", &EnemyMover::MakeRBKinematic);
}

void EnemyMover::FindLinks() {
    if (!animator) {
        if (const EnemyController* controller = FindComponent<EnemyController>()) animator = controller->animator;
    }
    // The GameManager's player wins if it really is a PlayerController; otherwise the singleton is
    // used. A link already set is never replaced.
    if (!player) {
        const GameManager* manager = Singleton<GameManager>::Find();
        auto* authored = manager ? dynamic_cast<PlayerController*>(manager->player.Get()) : nullptr;
        player = authored ? authored : Singleton<PlayerController>::Find();
    }
}

void EnemyMover::OnFirstFrame() {
    FindLinks();
    MakeRBKinematic(true);
}

void EnemyMover::MakeRBKinematic(bool isKinematic) { EnemyBodies::SetKinematic(sceneObject(), isKinematic); }

void EnemyMover::StartChase() {
    FindLinks();
    Animator* a = animator.Get();
    if (a && !a->enabled()) return;
    needToRun = true;
    if (a) a->SetBool("Run", true);
}

void EnemyMover::Update() {
    const Animator* a = animator.Get();
    if (!needToRun || !a || !a->enabled()) return;
    MoveStep(Time::FrameSeconds());
}

void EnemyMover::MoveStep(float t) {
    FindLinks();
    const PlayerController* target = player.Get();
    if (!target) return;
    const glm::vec3 goal = target->transform().position();
    Transform& self = transform();
    // Tested before the step only, so a step may end a little inside: from 1.05 m, a 0.13 m step
    // ends at 0.92 m.
    if (glm::distance(self.position(), goal) <= STOP_DISTANCE) return;
    const glm::vec3 position = MoveTowards(self.position(), goal, moveSpeed * t);
    self.SetPosition(position);
    const glm::vec3 look = goal - position;
    // Standing on the player's spot, or right above it: no heading to turn to.
    if (glm::length(glm::vec2(look.x, look.z)) < 1e-5f) return;
    const glm::quat facing = LookRotation(look, {0, 1, 0});
    // Turns by a share of the angle still left: a 0.1 s frame covers half of it. From 0.2 s up the
    // share is capped at 1, so the turn cannot pass the heading.
    self.SetRotation(glm::normalize(glm::slerp(self.rotation(), facing, std::min(TURN_RATE * t, 1.0f))));
}

}  // namespace splashrun
