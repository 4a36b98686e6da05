/*
 * Drives aiming each frame as a chain: the pointer places the marker, the marker's position aims
 * the ray and turns the player, and the ray's hit point feeds the water stream and the shot. Each
 * step uses the result of an earlier one, so their order matters. When the pointer is up, the
 * marker glides home, the stream is taken away and the target is forgotten.
 */
#include "gameplay/Aiming.h"

#include "core/Singleton.h"
#include "gameplay/AimRaycastCallback.h"
#include "gameplay/AimUI.h"
#include "gameplay/CameraController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Shooting.h"
#include "gameplay/VFXManager.h"
#include "gameplay/WaterAmount.h"
#include "gameplay/WaterFlow.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiHitTest.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Aiming);

namespace {
// The engine's vector equality: squared distance below 1e-10.
bool IsZero(glm::vec3 v) { return glm::dot(v, v) < 1e-10f; }
}  // namespace

void Aiming::Update() {
    // Presses that began on a button or another graphic belong to the UI.
    const bool pressed = Input::ButtonPressed(0) && !UiHitTest::IsPointerOverUi();
    const bool held = Input::ButtonHeld(0) && !UiHitTest::IsPressOverUi();
    const PlayerController* player = Singleton<PlayerController>::Find();
    if (player && player->isPlayerControlActive) AimingActions(pressed, held);
    // Stands outside the player check, so the marker still returns and the stream still ends when
    // control is inactive or there is no player.
    if (!held) {
        if (AimUI* marker = Singleton<AimUI>::Instance()) marker->AimUIPositionToDeffault();
        ResetFlow();
        catchedAim = nullptr;
    }
}

void Aiming::AimingActions(bool pressed, bool held) {
    AimUI* marker = Singleton<AimUI>::Instance();
    AimRaycastCallback* ray = Singleton<AimRaycastCallback>::Instance();
    PlayerController* player = Singleton<PlayerController>::Find();
    if (!marker || !ray || !player) return;
    const float playerZ = player->transform().position().z;
    // Comes before the held branch, so in the frame of the press AimUIMotion already measures from
    // the new position and the travel is zero.
    if (pressed) marker->AimUIStart();
    if (held) {
        aimUIPos = marker->AimUIMotion();
        catchedAim = ray->GetAimInf(aimUIPos);
        const CameraController* follow = Singleton<CameraController>::Instance();
        if (const Camera* camera = follow ? follow->mainCamera.Get() : nullptr)
            player->RotatePlayerForAiming(*camera, aimUIPos);
        WaterFlow* flow = Singleton<WaterFlow>::Instance();
        if (catchedAim && flow) flow->WaterFlowCorrectionAccordingAnimation();
        const glm::vec3 h = ray->HitCameraPos();
        const WaterAmount* tank = Singleton<WaterAmount>::Instance();
        // Water flows only with a hit point, in front of the player along z, and a tank above its
        // empty level. With the player at z 5, a point at z 4 fails and the stream is reset.
        if (!IsZero(h) && h.z > playerZ && tank && tank->currentWaterAmount > WaterAmount::EMPTY_LEVEL && flow) {
            // Scaling runs before the stream effect is set, because the effect takes its value
            // from the flow body's y scale.
            flow->WaterFlowScaling();
            VFXManager* vfx = Singleton<VFXManager>::Instance();
            if (SceneObject* body = flow->waterFlow.Get(); body && vfx) vfx->SetWaterStream(body->transform().localScale().y);
            if (vfx) vfx->SetWaterCollision(h);
        } else {
            ResetFlow();
        }
        // A shot needs a struck object as well as a point, since both are passed on.
        if (catchedAim && !IsZero(h) && h.z > playerZ) {
            if (Shooting* shooting = Singleton<Shooting>::Instance()) shooting->Shoot(catchedAim.Get(), h);
        }
    } else {
        ResetFlow();
    }
    // The ray keeps its last point until the next cast, so this test also applies in frames
    // without one.
    if (ray->HitCameraPos().z < playerZ) ResetFlow();
}

// Runs in every frame with the pointer up, not just at release. The two services are tested
// separately, so a missing VFXManager does not keep the flow from going back.
void Aiming::ResetFlow() {
    if (VFXManager* vfx = Singleton<VFXManager>::Instance()) {
        vfx->RemoveWaterStream();
        vfx->RemoveWaterCollision();
    }
    if (WaterFlow* flow = Singleton<WaterFlow>::Instance()) flow->WaterFlowToDeffault();
}

}  // namespace splashrun
