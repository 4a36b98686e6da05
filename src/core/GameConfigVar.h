/*
 * Holds one member per replaceable section, filled from a JSON asset and only read when ABManager
 * applies it.
 */
#pragma once
// One configuration variant of the A/B mechanism: the sections it copies
// over GameConfig at start-up.
#include "core/config/CameraBehaviourVarient.h"
#include "core/config/InputSystemVarient.h"
#include "core/config/LevelSystemVarient.h"
#include "core/config/OtherVarient.h"
#include "core/config/PiggyBankSettingsVarient.h"
#include "core/config/RailsDropSettingsVarient.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct GameConfigVar {
    // AssetRef finds the asset by this tag, so it must equal the "type" in the JSON.
    static constexpr const char* ASSET_TYPE = "GameConfigVar";

    LevelSystemVarient LevelsVarient;
    // From here on member and type share a name, so the type is written with its namespace.
    splashrun::CameraBehaviourVarient CameraBehaviourVarient;
    splashrun::InputSystemVarient InputSystemVarient;
    splashrun::RailsDropSettingsVarient RailsDropSettingsVarient;
    splashrun::PiggyBankSettingsVarient PiggyBankSettingsVarient;
    splashrun::OtherVarient OtherVarient;

    static void Reflect(Reflector<GameConfigVar>& r);
};

}  // namespace splashrun
