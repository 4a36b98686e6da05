#include "gameplay/CubeCrashHandler.h"

#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"

#include <cmath>

REGISTER_COMPONENT(CubeCrashHandler);

void CubeCrashHandler::OnCollisionEnter(const Collision& collision) {
    const float step = Time::fixedDeltaTime();
    // No step, no force to speak of: an impulse over zero time says nothing.
    if (step <= 0.0f) return;
    const glm::vec3 i = collision.impulse;
    sumOfCollisionForces = std::abs(i.x / step) + std::abs(i.y / step) + std::abs(i.z / step);
    // Two blows in one step, or one after the break, break nothing more.
    if (_broken || !(sumOfCollisionForces > strengthForDestruction)) return;
    Break(i);
}

void CubeCrashHandler::Break(glm::vec3 impulse) {
    _broken = true;
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = false;
    if (MeshRenderer* mesh = mainCubeMeshRend.Get()) mesh->SetEnabled(false);
    if (BoxCollider* box = cubeCollider.Get()) box->SetEnabled(false);
    GameObject* fragments = crashedCube.Get();
    if (!fragments) return;
    fragments->SetActive(true);
    for (Rigidbody* piece : fragments->GetComponentsInChildren<Rigidbody>()) {
        piece->AddRelativeForce(impulse * FRAGMENT_SHARE, ForceMode::Impulse);
        StartRoutine(StopColliding(piece->GetComponent<MeshCollider>()));
    }
}

Routine CubeCrashHandler::StopColliding(Ref<MeshCollider> fragment) {
    co_await WaitForSeconds{FRAGMENT_SOLID_SECONDS};
    if (MeshCollider* collider = fragment.Get()) collider->SetEnabled(false);
}
