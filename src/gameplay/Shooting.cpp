#include "gameplay/Shooting.h"

#include "core/GameConfig.h"
#include "core/Singleton.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "template/PlayerControl.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Shooting);

void Shooting::Shoot(SceneObject* catchedObject, glm::vec3 contactPosition) {
    if (!catchedObject) return;
    PhysicsBody* body = catchedObject->FindComponent<PhysicsBody>();
    const GameConfig* config = GameConfig::Instance();
    if (!body || !config) return;
    // The water pushes from the player's PlayerControl. Looked up, never
    // created: a made-up one would sit at the world origin anyway.
    const PlayerControl* shooter = Singleton<PlayerControl>::Find();
    const glm::vec3 from = shooter ? shooter->transform().position() : glm::vec3(0.0f);
    const glm::vec3 d = catchedObject->transform().position() - from;
    body->ApplyForceAtPoint(d * config->GameSettings.shootingForce, contactPosition, ForceKind::Force);
}

}  // namespace splashrun
