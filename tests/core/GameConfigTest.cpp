/*
 * Checks that GameConfig::Instance loads the asset under the current root, returns the same object
 * until a new Engine begins the next run, and logs an error when the root holds no config or two.
 */
#include "core/GameConfig.h"
#include "platform/assets/Assets.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace engine;
using namespace splashrun;

namespace {

const std::filesystem::path DATA = std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "tests" / "data";

class GameConfigTest : public GameFixture {
protected:
    // The asset root is global, so it is put back for the tests that follow.
    ~GameConfigTest() override { Assets::SetRoot(Assets::DefaultRoot()); }
};

TEST_F(GameConfigTest, LoadsOnceAndSharesRunTimeWritesUntilTheNextRun) {
    // The root has to be set before the first Instance call, which does the loading.
    Assets::SetRoot(DATA / "assets");
    GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->GameSettings.shootingForce, 2.5f);
    EXPECT_EQ(config->GameSettings.moneyPerHit, 7);
    EXPECT_FALSE(config->TutorialSettings.isTutorialEnabled);
    EXPECT_EQ(config->DailyRewardSettings.coinsReward, (std::vector<int>{5, 10}));
    config->PiggyBankSettings.piggyBankSize = 999;
    EXPECT_EQ(GameConfig::Instance(), config);
    EXPECT_EQ(GameConfig::Instance()->PiggyBankSettings.piggyBankSize, 999);
    // Starting another Engine drops the shared object, so the 999 is lost and the asset's 40 is
    // read again.
    Engine nextRun;
    EXPECT_EQ(GameConfig::Instance()->PiggyBankSettings.piggyBankSize, 40);
}

TEST_F(GameConfigTest, MissingOrDuplicatedConfigLogsTheErrorLines) {
    LogCapture log;
    Assets::SetRoot(DATA / "no-such-assets");
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("There are no objects of type GameConfig"));
    Assets::SetRoot(DATA / "assets-two-configs");
    Engine nextRun;
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("There are more than 1 object of type GameConfig"));
    EXPECT_EQ(GameConfig::Instance()->GameSettings.moneyPerHit, 1) << "the first asset in path order stays in use";
}

}  // namespace
