#include "gameplay/Shooting.h"

#include "core/GameConfig.h"
#include "core/Singleton.h"
#include "gameplay/ShootingOrigin.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(Shooting);

void Shooting::Shoot(GameObject* catchedObject, glm::vec3 contactPosition) {
    if (!catchedObject) return;
    Rigidbody* body = catchedObject->GetComponent<Rigidbody>();
    const GameConfig* config = GameConfig::Instance();
    if (!body || !config) return;
    // Looked up, never created: a made-up shooter would sit at the origin anyway.
    const ShootingOrigin* shooter = Singleton<ShootingOrigin>::Find();
    const glm::vec3 from = shooter ? shooter->transform().position() : glm::vec3(0.0f);
    const glm::vec3 d = catchedObject->transform().position() - from;
    body->AddForceAtPosition(d * config->GameSettings.shootingForce, contactPosition, ForceMode::Force);
}
