/*
 * Reacts to a projectile entering the button's trigger by swapping the button's material and
 * tweening its parent downwards. The tween is kept in a member so that the next hit can cancel it.
 */
#include "gameplay/ObstacleButton.h"

#include "gameplay/ClosingWall.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ObstacleButton);

void ObstacleButton::Reflect(Reflector<ObstacleButton>& r) {
    r.Field("turnedOnButtonMaterial", &ObstacleButton::turnedOnButtonMaterial);
}

void ObstacleButton::OnCreate() { parentTransform = transform().parent(); }

void ObstacleButton::OnTriggerEntered(Collider& other) {
    if (!other.HasTag("Projectile")) return;
    Log::Info("Turning button on");
    if (MeshRenderer* renderer = FindComponent<MeshRenderer>(); renderer && !turnedOnButtonMaterial.empty()) {
        // An unknown material leaves the look as it is; the wall sinks all the same.
        if (std::shared_ptr<Material> lit = MaterialLibrary::Find(turnedOnButtonMaterial)) renderer->SetSharedMaterial(lit);
    }
    Transform* wall = parentTransform.Get();
    if (!wall) return;
    // A hit while the wall still sinks starts over from where it is; two
    // tweens on one wall would fight over it.
    _drop.Kill();
    // Read after the kill, so drops do not add up in full: a wall at y = 2 heads for -8, and a
    // second hit at -3 sends it to -13 over a new full second.
    const glm::vec3 at = wall->position();
    _drop = Tweens::Move(*wall, {at.x, at.y - DROP, at.z}, DROP_SECONDS).WithEase(Ease::Linear);
    if (ClosingWall* closing = wall->FindComponent<ClosingWall>()) closing->Pressed();
}

}  // namespace splashrun
