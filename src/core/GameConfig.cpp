#include "core/GameConfig.h"

#include "core/GameConfigVar.h"
#include "platform/assets/AssetChecker.h"

namespace splashrun {
using namespace engine;

REGISTER_RECORD_ASSET(GameConfig);
REGISTER_RECORD_ASSET(GameConfigVar);

namespace {
const bool exactlyOneConfig = AssetChecker::RegisterTreeCheck([](std::vector<LoadProblem>& problems) {
    const auto configs = Assets::OfType(GameConfig::ASSET_TYPE);
    if (configs.empty())
        problems.push_back({Assets::Root().string(), "$", "There are no objects of type GameConfig (add config/GameConfig.json)"});
    for (size_t i = 1; i < configs.size(); ++i)
        problems.push_back({configs[i]->relative, "$.type", "There are more than 1 object of type GameConfig"});
});
}  // namespace

}  // namespace splashrun
