#include "gameplay/EnemyBodies.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

void EnemyBodies::SetKinematic(GameObject& enemy, bool isKinematic) {
    for (Rigidbody* body : enemy.GetComponentsInChildren<Rigidbody>()) {
        body->isKinematic = isKinematic;
        // A part asleep where the animation left it would hang in the air.
        if (!isKinematic) body->WakeUp();
    }
}
