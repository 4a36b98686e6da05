/*
 * Stretches a water body from the nozzle to whatever the aim hits, and drains the tank while doing
 * so. WaterFlowCorrectionAccordingAnimation puts the pivot on the nozzle and belongs before
 * WaterFlowScaling, which turns the pivot but measures from the nozzle. Update folds the water
 * away while the tank is empty; with water left, that takes a call to WaterFlowToDeffault.
 */
#include "gameplay/WaterFlow.h"

#include "core/Singleton.h"
#include "gameplay/AimRaycastCallback.h"
#include "gameplay/WaterAmount.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(WaterFlow);

void WaterFlow::Reflect(Reflector<WaterFlow>& r) {
    r.Field("waterFlowDirection", &WaterFlow::waterFlowDirection);
    r.Field("waterFlow", &WaterFlow::waterFlow);
    r.Field("fixPoint", &WaterFlow::fixPoint);
}

namespace {
// A missing tank counts as empty, so no water flows without one.
bool TankEmpty() {
    const WaterAmount* tank = Singleton<WaterAmount>::Instance();
    return !tank || tank->isEmpty();
}
}  // namespace

void WaterFlow::Update() {
    if (TankEmpty()) WaterFlowToDeffault();
}

void WaterFlow::WaterFlowCorrectionAccordingAnimation() {
    SceneObject* pivot = waterFlowDirection.Get();
    SceneObject* nozzle = fixPoint.Get();
    if (pivot && nozzle) pivot->transform().SetPosition(nozzle->transform().position());
}

void WaterFlow::WaterFlowScaling() {
    SceneObject* pivot = waterFlowDirection.Get();
    SceneObject* body = waterFlow.Get();
    SceneObject* nozzle = fixPoint.Get();
    const AimRaycastCallback* aim = Singleton<AimRaycastCallback>::Instance();
    if (!pivot || !body || !nozzle || !aim) return;
    const glm::vec3 from = nozzle->transform().position();
    const glm::vec3 aimed = aim->HitCameraPos();
    // The aimed point lies on a surface; a line that stops exactly there may
    // miss it by rounding, so it reaches a little further.
    const glm::vec3 along = aimed - from;
    const float length = glm::length(along);
    // Too short to give a direction, and the division below needs a length above zero.
    if (length < 1e-6f) return;
    RayHit hit;
    if (!Physics::CastLine(from, aimed + along / length * SURFACE_REACH, hit) || TankEmpty()) return;
    body->Activate(true);
    // TankEmpty has just ruled out a null tank. The drain is a fixed amount per call, whatever the
    // frame time.
    Singleton<WaterAmount>::Instance()->ChangeWaterAmount(-WATER_PER_FRAME);
    Transform& stretched = body->transform();
    const glm::vec3 scale = stretched.localScale();
    // The y scale is the distance itself, so a hit 4 units away gives 4; something standing before
    // the aimed point shortens the stream.
    stretched.SetLocalScale({scale.x, glm::distance(from, hit.point), scale.z});
    pivot->transform().LookAt(hit.point, {0, 1, 0});
}

void WaterFlow::WaterFlowToDeffault() {
    SceneObject* body = waterFlow.Get();
    if (!body) return;
    Transform& stretched = body->transform();
    const glm::vec3 scale = stretched.localScale();
    stretched.SetLocalScale({scale.x, 0.0f, scale.z});
    body->Activate(false);
}

}  // namespace splashrun
