/*
 * Turns a trigger entry into level completion, and carries out the pull that LevelControl asks for
 * in return. Repeated entries are passed on each time; LevelControl acts on the first one.
 */
#include "template/Finish.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "template/LevelControl.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Finish);

void Finish::Reflect(Reflector<Finish>& r) {
    r.Field("levelControl", &Finish::levelControl, {.required = true});
    r.Field("finalPlayerPos", &Finish::finalPlayerPos, {.required = true});
}

void Finish::OnTriggerEntered(Collider& other) {
    if (!other.sceneObject().HasTag("Player")) return;
    if (LevelControl* level = levelControl.Get()) level->LevelComplete();
}

// Starts a one-second tween to a point fixed at the call: a body at (3, 2, 10) and a centre at (0,
// 0, 12) give (0, 2, 12). Without a body or a centre, nothing starts.
void Finish::MoveToFinishCenter(PhysicsBody* rb) {
    const SceneObject* centre = finalPlayerPos.Get();
    if (!rb || !centre) return;
    const glm::vec3 from = rb->transform().position();
    const glm::vec3 to = centre->transform().position();
    // Through the body, so the physics world moves it along.
    Tweens::Number(
        *rb, [](PhysicsBody& body) { return body.transform().position(); },
        [](PhysicsBody& body, glm::vec3 at) { body.MoveTo(at); }, glm::vec3(to.x, from.y, to.z), PULL_SECONDS);
}

}  // namespace splashrun
