#include "gameplay/CubeCrashHandler.h"

#include "platform/loop/Time.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(CubeCrashHandler);

void CubeCrashHandler::Reflect(Reflector<CubeCrashHandler>& r) {
    r.Field("mainCubeMeshRend", &CubeCrashHandler::mainCubeMeshRend);
    r.Field("crashedCube", &CubeCrashHandler::crashedCube);
    r.Field("cubeCollider", &CubeCrashHandler::cubeCollider);
    r.Field("strengthForDestruction", &CubeCrashHandler::strengthForDestruction);
}

float CubeCrashHandler::ForceEstimate(glm::vec3 impulse, float step) {
    // An impulse over no time is no force to speak of, not an infinite one.
    if (!(step > 0.0f)) return 0.0f;
    return std::abs(impulse.x / step) + std::abs(impulse.y / step) + std::abs(impulse.z / step);
}

void CubeCrashHandler::OnCollisionBegan(const Collision& collision) {
    const glm::vec3 i = collision.impulse;
    sumOfCollisionForces = ForceEstimate(i, Time::StepSeconds());
    // Two blows in one step, or one after the break, break nothing more.
    if (_broken || !(sumOfCollisionForces > strengthForDestruction)) return;
    Break(i);
}

void CubeCrashHandler::Break(glm::vec3 impulse) {
    _broken = true;
    if (PhysicsBody* body = FindComponent<PhysicsBody>()) body->isKinematic = false;
    if (MeshRenderer* mesh = mainCubeMeshRend.Get()) mesh->SetEnabled(false);
    if (BoxShape* box = cubeCollider.Get()) box->SetEnabled(false);
    SceneObject* fragments = crashedCube.Get();
    if (!fragments) return;
    // The emptied cube has no shape left to rest on and falls away: the
    // fragments leave it for its parent (the level), so they fly on their own.
    fragments->transform().SetParent(transform().parent(), true);
    fragments->Activate(true);
    for (PhysicsBody* piece : fragments->FindAllInDescendants<PhysicsBody>()) {
        piece->ApplyLocalForce(impulse * FRAGMENT_SHARE, ForceKind::Impulse);
        StartRoutine(StopColliding(piece->FindComponent<MeshShape>()));
    }
}

Routine CubeCrashHandler::StopColliding(Ref<MeshShape> fragment) {
    co_await WaitForSeconds{FRAGMENT_SOLID_SECONDS};
    if (MeshShape* collider = fragment.Get()) collider->SetEnabled(false);
}

}  // namespace splashrun
