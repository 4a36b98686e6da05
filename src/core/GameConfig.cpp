/*
 * Binds GameConfig's sections to their JSON keys, registers GameConfig and GameConfigVar as record
 * assets, and checks that the asset tree holds exactly one GameConfig.
 */
#include "core/GameConfig.h"

#include "core/GameConfigVar.h"
#include "platform/assets/AssetChecker.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

REGISTER_RECORD_ASSET(GameConfig);

// The strings are the keys an asset uses, so renaming one means changing the authored JSON too.
void GameConfig::Reflect(Reflector<GameConfig>& r) {
    r.Field("Levels", &GameConfig::Levels);
    r.Field("CameraBehaviour", &GameConfig::CameraBehaviour);
    r.Field("InputSystem", &GameConfig::InputSystem);
    r.Field("GameSettings", &GameConfig::GameSettings);
    r.Field("RailsDropSettings", &GameConfig::RailsDropSettings);
    r.Field("PiggyBankSettings", &GameConfig::PiggyBankSettings);
    r.Field("RailsChestRoomSettings", &GameConfig::RailsChestRoomSettings);
    r.Field("DailyRewardSettings", &GameConfig::DailyRewardSettings);
    r.Field("TutorialSettings", &GameConfig::TutorialSettings);
    r.Field("Other", &GameConfig::Other);
}
REGISTER_RECORD_ASSET(GameConfigVar);

namespace {
const bool exactlyOneConfig = AssetChecker::RegisterTreeCheck([](std::vector<LoadProblem>& problems) {
    const auto configs = Assets::OfType(GameConfig::ASSET_TYPE);
    if (configs.empty())
        problems.push_back({Assets::Root().string(), "$", "There are no objects of type GameConfig (add config/GameConfig.json)"});
    // Starting at 1 spares the first file found: three configs give two problems, each placed at
    // the surplus file. With no configs the loop does not run.
    for (size_t i = 1; i < configs.size(); ++i)
        problems.push_back({configs[i]->relative, "$.type", "There are more than 1 object of type GameConfig"});
});
}  // namespace

}  // namespace splashrun
