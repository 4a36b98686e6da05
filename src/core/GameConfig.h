#pragma once
// The designers' tuning values, one asset for the whole game
// (assets/config/GameConfig.json). What the game writes into it lasts for
// the current run only.
#include "core/SingletonScriptableObject.h"
#include "core/config/CameraBehaviour.h"
#include "core/config/DailyRewardSettings.h"
#include "core/config/GameSettings.h"
#include "core/config/InputSystem.h"
#include "core/config/LevelSystem.h"
#include "core/config/Other.h"
#include "core/config/PiggyBankSettings.h"
#include "core/config/RailsChestRoomSettings.h"
#include "core/config/RailsDropSettings.h"
#include "core/config/TutorialSettings.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

class GameConfig : public SingletonScriptableObject<GameConfig> {
public:
    static constexpr const char* ASSET_TYPE = "GameConfig";

    splashrun::LevelSystem Levels;
    splashrun::CameraBehaviour CameraBehaviour;
    splashrun::InputSystem InputSystem;
    splashrun::GameSettings GameSettings;
    splashrun::RailsDropSettings RailsDropSettings;
    splashrun::PiggyBankSettings PiggyBankSettings;
    splashrun::RailsChestRoomSettings RailsChestRoomSettings;
    splashrun::DailyRewardSettings DailyRewardSettings;
    splashrun::TutorialSettings TutorialSettings;
    splashrun::Other Other;

    static void Reflect(Reflector<GameConfig>& r);
};

}  // namespace splashrun
