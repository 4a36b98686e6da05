/*
 * Checks a piggy bank that collects a fixed reward per deposit and, once its content reaches its
 * size, pays that size into the wallet and starts again from 0. Bank() writes the configuration,
 * the stored content and the wallet first and only then adds the component, because the bank takes
 * up its content as it starts. The tests then deposit and compare the bank's own content, the
 * running StorageManager and the saved values. The last test needs no bank: it checks how bad
 * sizes and rewards in asset files are reported.
 */
#include "economy/PiggyBank.h"

#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <fstream>

#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class PiggyBankTest : public GameFixture {
protected:
    // A bank of these sizes over a stored content, past its first frame.
    PiggyBank& Bank(int size, int reward, int content = 0, int wallet = 0) {
        GameConfig& config = *GameConfig::Instance();
        config.PiggyBankSettings.piggyBankSize = size;
        config.PiggyBankSettings.coinReward = reward;
        StorageManager& storage = *Singleton<StorageManager>::Instance();
        storage.SetPiggyBankIndex(content);
        storage.SetCurrentMoneyIndex(wallet);
        PiggyBank& bank = scene.CreateObject("Piggy Bank").Add<PiggyBank>();
        Frames(1);
        return bank;
    }
    StorageManager& storage() { return *Singleton<StorageManager>::Instance(); }
};

TEST_F(PiggyBankTest, DepositsFillTheBankAndAFullBankPaysItsSize) {
    // contents and wallets run in parallel: entry i of both is the state after deposit i + 1. In
    // the first case 90 + 30 reaches 120, so 100 is paid, the wallet goes from 40 to 140 and the
    // 20 left over is lost; the fifth deposit therefore starts from 0 and ends at 30.
    struct Case {
        const char* what;
        int size, reward, wallet;
        std::vector<int> contents;  // after each deposit
        std::vector<int> wallets;
    };
    const Case cases[] = {
        {"size 100, reward 30: the fourth deposit pays 100, the excess is dropped", 100, 30, 40,
         {30, 60, 90, 0, 30}, {40, 40, 40, 140, 140}},
        {"size 60, reward 30: exactly full pays", 60, 30, 0, {30, 0}, {0, 60}},
        {"a reward as large as the size pays every time", 50, 80, 5, {0, 0}, {55, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a store of its own, put in place before the locators are reset and
        // StorageManager is reached again, so no content or wallet carries over.
        auto fresh = PreferenceStore::OpenInMemory();
        Preferences::Use(fresh.get());
        LocatorReset::All();
        LogCapture log;
        PiggyBank& bank = Bank(c.size, c.reward, 0, c.wallet);
        std::vector<std::pair<int, int>> payouts;
        bank.AddPayoutListener([&](int payout, int wallet) { payouts.push_back({payout, wallet}); });
        int expectedPayouts = 0;
        for (size_t i = 0; i < c.contents.size(); ++i) {
            bank.PiggyBankAddReward();
            EXPECT_EQ(bank.content(), c.contents[i]) << "deposit " << i + 1;
            EXPECT_EQ(StorageManager::SavedScorePiggyBankIndex(), c.contents[i]) << "deposit " << i + 1;
            EXPECT_EQ(storage().PiggyBankIndex(), c.contents[i]);
            EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), c.wallets[i]) << "deposit " << i + 1;
            // Rewards here are above 0, so a content of 0 after a deposit can only mean a payout.
            if (c.contents[i] == 0) ++expectedPayouts;
        }
        ASSERT_EQ(static_cast<int>(payouts.size()), expectedPayouts);
        EXPECT_EQ(payouts.front().first, c.size);
        if (c.size == 100) {
            std::vector<std::string> deposits;
            for (const std::string& line : log.Lines())
                if (line.starts_with("PiggyBank - Content_Before")) deposits.push_back(line);
            ASSERT_EQ(deposits.size(), 5u);
            EXPECT_EQ(deposits[3], "PiggyBank - Content_Before: 90, Reward: 30, Content_Now: 0, Player Money: 140");
        }
        Scene::Activate(&scene);
    }
    // fresh is destroyed at the end of its pass, so Preferences has to point back at the fixture's
    // own store before anything reads it.
    Preferences::Use(store.get());
}

TEST_F(PiggyBankTest, AStoredContentIsWhereTheBankGoesOn) {
    PiggyBank& bank = Bank(100, 30, 90);
    EXPECT_EQ(bank.content(), 90);
    bank.PiggyBankAddReward();
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 100);
    EXPECT_EQ(StorageManager::SavedScorePiggyBankIndex(), 0);
}

TEST_F(PiggyBankTest, ASizeOrRewardOfZeroOrLessRefusesEveryDeposit) {
    for (const auto& [size, reward] : {std::pair{0, 30}, std::pair{100, 0}, std::pair{-5, 30}, std::pair{100, -10}}) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", reward " << reward);
        LogCapture log;
        // Content and wallet start above 0, so a deposit that changed either would show.
        PiggyBank& bank = Bank(size, reward, 20, 50);
        bank.PiggyBankAddReward();
        EXPECT_EQ(bank.content(), 20);
        EXPECT_EQ(StorageManager::SavedScorePiggyBankIndex(), 20);
        EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 50);
        EXPECT_EQ(log.Count("PiggyBank - no deposit"), 1);
        EXPECT_EQ(log.Count("Content_Before"), 0);
        scene.Destroy(bank.sceneObject());
    }
}

TEST_F(PiggyBankTest, TheFiveKeyDepositsOnlyWithDeveloperKeys) {
    PiggyBank& bank = Bank(100, 30);
    // Press and release get a frame each, so the second pass is a fresh press and not a key still
    // held. Both passes use the same bank: 30 at the end means one deposit, 60 would mean the key
    // also worked with developer keys off.
    for (const bool devKeys : {false, true}) {
        DeveloperMode::EnableKeys(devKeys);
        Input::state().Push(InputEvent::KeyPress("5"));
        Frames(1);
        Input::state().Push(InputEvent::KeyRelease("5"));
        Frames(1);
    }
    DeveloperMode::EnableKeys(false);
    EXPECT_EQ(bank.content(), 30) << "one deposit: the one made with --dev-keys";
}

}  // namespace

namespace {

TEST(PiggyBankAssetsTest, CheckAssetsNamesASizeOrRewardOfZeroOrLess) {
    TempDirectory temp;
    std::filesystem::create_directories(temp / "config");
    std::ofstream(temp / "config/GameConfig.json")
        << R"({"type": "GameConfig", "PiggyBankSettings": {"piggyBankSize": 0, "coinReward": 25}})";
    std::ofstream(temp / "config/Variant.json")
        << R"({"type": "GameConfigVar", "PiggyBankSettingsVarient": {"piggyBankSize": 300, "coinReward": -5}})";
    Assets::SetRoot(temp.Path());
    const std::vector<std::string> problems = AssetChecker::CheckAll();
    // The asset root is shared, so it goes back to the default before the expectations run;
    // problems already holds the findings.
    Assets::SetRoot(Assets::DefaultRoot());
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(text); });
    };
    EXPECT_TRUE(has("config/GameConfig.json: $.PiggyBankSettings.piggyBankSize: expected a whole number above 0"))
        << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("config/Variant.json: $.PiggyBankSettingsVarient.coinReward: expected a whole number above 0"));
    // The other field of each file is above 0 (25 and 300), so only the bad one may be named.
    EXPECT_FALSE(has("config/GameConfig.json: $.PiggyBankSettings.coinReward"));
    EXPECT_FALSE(has("config/Variant.json: $.PiggyBankSettingsVarient.piggyBankSize"));
}

}  // namespace
