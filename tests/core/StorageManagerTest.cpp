/*
 * Checks which StorageManager setters write through to Preferences. The level index and the piggy
 * bank are stored only when they exceed the stored value, while the wallet and the sort index are
 * stored even when lower. The value in memory takes the new number either way, and each clear call
 * sets both it and the stored one to 0. The table test tries one rule at a time on a store of its
 * own; the second test keeps all four values in one store to show that their keys are independent.
 */
#include "core/StorageManager.h"
#include "support/GameFixture.h"

#include <functional>
#include <string>

using namespace engine;
using namespace splashrun;

namespace {

using StorageManagerTest = GameFixture;

TEST_F(StorageManagerTest, WriteThroughRules) {
    // Each case stores a value, runs act on a new StorageManager, then compares the preference and
    // the value in memory. They are expected separately because they can differ: with a high score
    // of 5, setting level index 3 leaves 5 stored and 3 in memory.
    struct Case {
        const char* what;
        const char* key;
        int stored;
        std::function<void(StorageManager&)> act;
        int expectedStored;
        std::function<int(StorageManager&)> field;
        int expectedField;
    };
    const Case cases[] = {
        {"level index below the high score leaves it", StorageManager::HIGH_SCORE_LEVEL_KEY, 5,
         [](StorageManager& s) { s.SetCurrentLevelIndex(3); }, 5, [](StorageManager& s) { return s.CurrentLevelIndex(); }, 3},
        {"level index above the high score stores it", StorageManager::HIGH_SCORE_LEVEL_KEY, 5,
         [](StorageManager& s) { s.SetCurrentLevelIndex(7); }, 7, [](StorageManager& s) { return s.CurrentLevelIndex(); }, 7},
        {"a lower wallet is stored", StorageManager::SCORE_MONEY_KEY, 500,
         [](StorageManager& s) { s.SetCurrentMoneyIndex(120); }, 120, [](StorageManager& s) { return s.CurrentMoneyIndex(); }, 120},
        {"a negative wallet is stored unchanged", StorageManager::SCORE_MONEY_KEY, 0,
         [](StorageManager& s) { s.SetCurrentMoneyIndex(-40); }, -40, [](StorageManager& s) { return s.CurrentMoneyIndex(); }, -40},
        {"a smaller piggy bank is not stored", StorageManager::PIGGY_BANK_KEY, 90,
         [](StorageManager& s) { s.SetPiggyBankIndex(10); }, 90, [](StorageManager& s) { return s.PiggyBankIndex(); }, 10},
        {"a bigger piggy bank is stored", StorageManager::PIGGY_BANK_KEY, 90,
         [](StorageManager& s) { s.SetPiggyBankIndex(95); }, 95, [](StorageManager& s) { return s.PiggyBankIndex(); }, 95},
        {"clearing the piggy bank stores 0", StorageManager::PIGGY_BANK_KEY, 90,
         [](StorageManager& s) { s.ClearPiggyBankPrefs(); }, 0, [](StorageManager& s) { return s.PiggyBankIndex(); }, 0},
        {"a lower sort index is stored", StorageManager::LEVEL_INDEX_SORT_KEY, 4,
         [](StorageManager& s) { s.SetCurrentLevelSortIndex(1); }, 1, [](StorageManager& s) { return s.CurrentLevelSortIndex(); }, 1},
        {"clearing the level index stores 0", StorageManager::HIGH_SCORE_LEVEL_KEY, 9,
         [](StorageManager& s) { s.ClearLevelIndexPrefs(); }, 0, [](StorageManager& s) { return s.CurrentLevelIndex(); }, 0},
        {"clearing the wallet stores 0", StorageManager::SCORE_MONEY_KEY, 9,
         [](StorageManager& s) { s.ClearMoneyPrefs(); }, 0, [](StorageManager& s) { return s.CurrentMoneyIndex(); }, 0},
        {"clearing the sort index stores 0", StorageManager::LEVEL_INDEX_SORT_KEY, 9,
         [](StorageManager& s) { s.ClearLevelSortIndexPrefs(); }, 0, [](StorageManager& s) { return s.CurrentLevelSortIndex(); }, 0},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps values written by earlier cases from deciding whether a
        // setter stores.
        auto fresh = PreferenceStore::OpenInMemory();
        Preferences::Use(fresh.get());
        Preferences::SetInt(c.key, c.stored);
        // Managers of earlier cases remain in the scene, so the case works on the reference from
        // Add; a lookup by type could return an older one.
        StorageManager& storage = scene.CreateObject("S").Add<StorageManager>();
        c.act(storage);
        EXPECT_EQ(Preferences::GetInt(c.key), c.expectedStored) << c.what;
        EXPECT_EQ(c.field(storage), c.expectedField) << c.what;
        // Preferences is given a raw pointer, and fresh is destroyed at the end of this pass, so
        // the fixture's store has to be put back first.
        Preferences::Use(store.get());
    }
}

TEST_F(StorageManagerTest, FreshInstallReadsZeroAndClearingOneKeyLeavesTheOthers) {
    // Keys that were never written read as 0. These getters are static and are called before the
    // test asks for a StorageManager.
    EXPECT_EQ(StorageManager::HighScoreLevelIndex(), 0);
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 0);
    EXPECT_EQ(StorageManager::SavedScorePiggyBankIndex(), 0);
    EXPECT_EQ(StorageManager::SavedLevelSortIndex(), 0);
    StorageManager& storage = *Singleton<StorageManager>::Instance();
    // Four different values, so that a setter or getter using another one's key would show up
    // below.
    storage.SetCurrentLevelIndex(4);
    storage.SetCurrentMoneyIndex(250);
    storage.SetPiggyBankIndex(30);
    storage.SetCurrentLevelSortIndex(2);
    storage.ClearLevelIndexPrefs();
    EXPECT_EQ(StorageManager::HighScoreLevelIndex(), 0);
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 250);
    EXPECT_EQ(StorageManager::SavedScorePiggyBankIndex(), 30);
    EXPECT_EQ(StorageManager::SavedLevelSortIndex(), 2);
}

}  // namespace
