/*
 * Binds a variant's sections to their JSON keys, which must be spelled in the asset exactly as
 * here.
 */
#include "core/GameConfigVar.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

// Sections of GameConfig without a counterpart here, such as GameSettings, have no key in a
// variant's asset.
void GameConfigVar::Reflect(Reflector<GameConfigVar>& r) {
    r.Field("LevelsVarient", &GameConfigVar::LevelsVarient);
    r.Field("CameraBehaviourVarient", &GameConfigVar::CameraBehaviourVarient);
    r.Field("InputSystemVarient", &GameConfigVar::InputSystemVarient);
    r.Field("RailsDropSettingsVarient", &GameConfigVar::RailsDropSettingsVarient);
    r.Field("PiggyBankSettingsVarient", &GameConfigVar::PiggyBankSettingsVarient);
    r.Field("OtherVarient", &GameConfigVar::OtherVarient);
}

}  // namespace splashrun
