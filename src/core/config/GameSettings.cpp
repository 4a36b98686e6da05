/*
 * Describes the shot force and the hit reward by name for the configuration data.
 */
#include "core/config/GameSettings.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void GameSettings::Reflect(Reflector<GameSettings>& r) {
    r.Field("shootingForce", &GameSettings::shootingForce);
    // Marked positive, unlike the force, which has no constraint.
    r.Field("moneyPerHit", &GameSettings::moneyPerHit, {.unit = "coins", .positive = true});
}

}  // namespace splashrun
