/*
 * Tests how ABManager draws a config variant by percentage weights, stores its index in the
 * preferences and copies the variant's sections into the live GameConfig. Each test builds its
 * managers with MakeAB, then runs either SettleVariant for the whole start-up path or
 * InitGameConfigVar and DefineGameConfigVar for the draw alone. Results are read back from the
 * stored key, GameConfigIndex and config(). FreshInstall and LocatorReset::All separate one
 * simulated launch from the next inside a test, and Random is seeded before draws are counted.
 */
#include "core/ABManager.h"
#include "core/GameConfig.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "support/LevelsFixture.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class ABManagerTest : public LevelsFixture {
protected:
    // Weight i belongs to variant i, but the lists may differ in length, which some cases do on
    // purpose. Each call adds another AB object to the scene and leaves the earlier ones in place.
    ABManager& MakeAB(std::vector<int> weights, std::vector<std::string> variants = {"V0", "V1"}) {
        ABManager& ab = scene.CreateObject("AB").Add<ABManager>();
        for (const std::string& name : variants) ab.gameConfigVars.push_back({name});
        ab.dropChance = std::move(weights);
        ab.isItEnabled = true;
        return ab;
    }
    // A fresh install: nothing stored.
    void FreshInstall() {
        // The assignment destroys the previous store while Preferences may still point at it, so
        // Use has to follow before any preference is read.
        fresh = PreferenceStore::OpenInMemory();
        Preferences::Use(fresh.get());
    }
    // Tells an absent key from a stored 0, which is a valid variant index.
    bool Stored() const { return Preferences::HasKey(ABManager::GAME_CONFIG_VARIANT); }
    int StoredIndex() const { return Preferences::GetInt(ABManager::GAME_CONFIG_VARIANT); }

    // Owns the store that Preferences uses after FreshInstall, so it has to outlive the reads.
    std::unique_ptr<PreferenceStore> fresh;
};

TEST_F(ABManagerTest, DrawFollowsTheWeightsOverManyFreshInstalls) {
    struct Case {
        std::vector<int> weights;
        double expectedShareOfVariant1;
    };
    // For 20/80, about 800 of the 1000 installs should get variant 1, and the tolerance of 0.05
    // accepts 750 to 850. The 100/0 and 0/100 rows cover the two ends of the table.
    const Case cases[] = {{{50, 50}, 0.5}, {{20, 80}, 0.8}, {{100, 0}, 0.0}, {{0, 100}, 1.0}};
    Random::InitState(20240601);
    for (const Case& c : cases) {
        ABManager& ab = MakeAB(c.weights);
        const int installs = 1000;
        int variant1 = 0;
        for (int i = 0; i < installs; ++i) {
            // Without an empty store, the index drawn in the first round would stick and every
            // later round would repeat it.
            FreshInstall();
            ab.SettleVariant();
            ASSERT_TRUE(Stored());
            EXPECT_EQ(StoredIndex(), ab.GameConfigIndex());
            variant1 += ab.GameConfigIndex() == 1;
        }
        EXPECT_NEAR(static_cast<double>(variant1) / installs, c.expectedShareOfVariant1, 0.05)
            << c.weights[0] << "/" << c.weights[1];
    }
}

TEST_F(ABManagerTest, AStoredVariantIncludingZeroSticksAtEveryLaterStartUp) {
    struct Case {
        std::vector<int> weights;
        int stored;
    };
    // (50, 50) with 0 stored: a draw at each start-up would drift to 1 about half the time.
    const Case cases[] = {{{50, 50}, 0}, {{50, 50}, 1}, {{100, 0}, 0}, {{0, 100}, 1}};
    Random::InitState(7);
    for (const Case& c : cases) {
        FreshInstall();
        Preferences::SetInt(ABManager::GAME_CONFIG_VARIANT, c.stored);
        // At 50/50, forty redraws would all match the stored index only once in 2^40 tries, so a
        // draw at each launch cannot go unnoticed.
        for (int launch = 0; launch < 40; ++launch) {
            LocatorReset::All();  // a new run: GameConfig back to its authored values
            ABManager& ab = MakeAB(c.weights);
            ab.SettleVariant();
            EXPECT_EQ(ab.GameConfigIndex(), c.stored);
            EXPECT_EQ(StoredIndex(), c.stored);
            // V0 carries 111 and V1 carries 222, while the authored size is 500. A stored 0 must
            // therefore be applied as well, not read as nothing to do.
            EXPECT_EQ(config().PiggyBankSettings.piggyBankSize, c.stored == 0 ? 111 : 222);
        }
    }
}

TEST_F(ABManagerTest, OverwriteCopiesTheVariantSectionsAndNothingElse) {
    // This is a copy, because SetGameConfigIndex writes into the very object that config() refers
    // to.
    GameConfig before = config();
    MakeAB({50, 50}).SetGameConfigIndex(1);
    const GameConfig& after = config();
    EXPECT_EQ(after.Levels.LevelPrefabs, (std::vector<PrefabRef>{{"L3"}}));
    EXPECT_EQ(after.Levels.CurrentLevelPrefabIndex, 0);
    EXPECT_EQ(after.RailsDropSettings.railsDropObjects, (std::vector<ItemRef>{{"Cap"}, {"Hat"}, {"Wings"}}));
    EXPECT_EQ(after.RailsDropSettings.railsDropIndex, 2) << "5 wraps into a list of 3";
    EXPECT_EQ(after.PiggyBankSettings.piggyBankSize, 222);
    EXPECT_EQ(after.PiggyBankSettings.coinReward, 22);
    EXPECT_FALSE(after.Other.enableTheCursor);
    EXPECT_FLOAT_EQ(after.Other.cursorAnimCoef, 0.5f);
    // From here on come values the variant must not touch, compared with the copy taken before.
    EXPECT_EQ(after.Levels.NewSortLevelPrefabs, before.Levels.NewSortLevelPrefabs);
    EXPECT_FLOAT_EQ(after.GameSettings.shootingForce, before.GameSettings.shootingForce);
    EXPECT_FLOAT_EQ(after.InputSystem.maxVertical, before.InputSystem.maxVertical);
    EXPECT_EQ(after.TutorialSettings.isTutorialEnabled, before.TutorialSettings.isTutorialEnabled);
    EXPECT_EQ(after.RailsChestRoomSettings.orderDrop, before.RailsChestRoomSettings.orderDrop);
    EXPECT_EQ(StoredIndex(), 1);
}

TEST_F(ABManagerTest, UnusableWeightsOrStoredIndexNeverReadOutOfRange) {
    struct Case {
        const char* what;
        std::vector<int> weights;
        std::vector<std::string> variants;
        std::optional<int> stored;
        const char* warning;
        bool expectVariant;  // a valid variant applied and stored afterwards
    };
    // The negative pair sums to exactly 100 (-10 + 110), so a check of the sum alone would let it
    // through. In the last row the third weight has no variant and is 0, so the first two still
    // fill the table.
    const Case cases[] = {
        {"weights under 100", {60, 30}, {"V0", "V1"}, {}, "the weights sum to 90, not 100", false},
        {"weights over 100", {80, 80}, {"V0", "V1"}, {}, "the weights sum to 160, not 100", false},
        {"a negative weight", {-10, 110}, {"V0", "V1"}, {}, "dropChance[0] is -10", false},
        {"no variants", {}, {}, {}, "no variants", false},
        {"stored index past the variants", {50, 50}, {"V0", "V1"}, 5, "the stored GameConfigVariant 5 is not a variant", true},
        {"negative stored index", {50, 50}, {"V0", "V1"}, -3, "the stored GameConfigVariant -3 is not a variant", true},
        {"more weights than variants use the shorter", {50, 50, 0}, {"V0", "V1"}, {}, "2 variants but 3 weights", true},
    };
    for (const Case& c : cases) {
        FreshInstall();
        // Brings back the authored config, so the level list checked below cannot come from a
        // variant that another case applied.
        LocatorReset::All();
        if (c.stored) Preferences::SetInt(ABManager::GAME_CONFIG_VARIANT, *c.stored);
        LogCapture log;
        ABManager& ab = MakeAB(c.weights, c.variants);
        ab.SettleVariant();
        EXPECT_EQ(log.Count(c.warning), 1) << c.what;
        if (c.expectVariant) {
            ASSERT_TRUE(Stored()) << c.what;
            // Either index will do, since the draw is left to chance here and only its range
            // matters.
            EXPECT_TRUE(StoredIndex() == 0 || StoredIndex() == 1) << c.what;
            EXPECT_EQ(StoredIndex(), ab.GameConfigIndex()) << c.what;
        } else {
            EXPECT_FALSE(Stored()) << c.what;
            EXPECT_EQ(config().Levels.LevelPrefabs, (std::vector<PrefabRef>{{"L0"}, {"L1"}, {"L2"}})) << c.what;
        }
    }
}

TEST_F(ABManagerTest, TheTableHoldsExactlyOneHundredSlotsAndAnEmptySlotIsNoVariant) {
    // The weights ask for 160 slots: V0 takes its 80 and V1 gets the 20 that remain.
    ABManager& heavy = MakeAB({80, 80});
    heavy.InitGameConfigVar();
    ASSERT_EQ(heavy.allRandomVars.size(), 100u);
    EXPECT_EQ(std::count(heavy.allRandomVars.begin(), heavy.allRandomVars.end(), AssetRef<GameConfigVar>{"V0"}), 80);
    EXPECT_EQ(std::count(heavy.allRandomVars.begin(), heavy.allRandomVars.end(), AssetRef<GameConfigVar>{"V1"}), 20);

    // 30 + 30 fills 60 slots and leaves 40 empty. A draw that hits an empty slot returns false, so
    // about 200 of the 500 draws should fail.
    ABManager& light = MakeAB({30, 30});
    light.InitGameConfigVar();
    EXPECT_EQ(std::count(light.allRandomVars.begin(), light.allRandomVars.end(), AssetRef<GameConfigVar>{}), 40);
    Random::InitState(3);
    int empty = 0;
    for (int i = 0; i < 500; ++i) empty += !light.DefineGameConfigVar();
    EXPECT_NEAR(empty / 500.0, 0.4, 0.07);

    // The same asset at two positions is the later one.
    ABManager& twice = MakeAB({50, 0, 50}, {"V0", "V1", "V0"});
    // All 100 slots hold V0, which stands at positions 0 and 2, so each draw has to report index
    // 2.
    twice.InitGameConfigVar();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(twice.DefineGameConfigVar());
        EXPECT_EQ(twice.GameConfigIndex(), 2);
    }
}

TEST_F(ABManagerTest, DisabledVariantsWriteNothingAndTheResetHandlerMakesTheNextStartUpDraw) {
    ABManager& off = MakeAB({0, 100});
    off.isItEnabled = false;
    off.SettleVariant();
    EXPECT_FALSE(Stored());
    EXPECT_EQ(config().PiggyBankSettings.piggyBankSize, 500);

    // The disabled manager left the store empty, so this one makes a real draw, and the weights
    // 0/100 force index 1.
    ABManager& ab = MakeAB({0, 100});
    ab.SettleVariant();
    EXPECT_EQ(StoredIndex(), 1);
    ab.ClearGameConfigSavedIndex();
    EXPECT_FALSE(Stored());
    EXPECT_EQ(ab.GameConfigIndex(), 0);
    EXPECT_TRUE(ab.NeedToOverwrite());
}

}  // namespace
