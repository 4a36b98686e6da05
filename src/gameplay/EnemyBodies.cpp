#include "gameplay/EnemyBodies.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

void EnemyBodies::SetKinematic(SceneObject& enemy, bool isKinematic) {
    for (PhysicsBody* body : enemy.FindAllInDescendants<PhysicsBody>()) {
        body->isKinematic = isKinematic;
        // A part asleep where the animation left it would hang in the air.
        if (!isKinematic) body->WakeUp();
    }
}

}  // namespace splashrun
