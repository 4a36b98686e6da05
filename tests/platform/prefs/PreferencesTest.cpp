/*
 * Checks that the static Preferences calls work on whichever store is in use. With no store
 * installed they reach the running engine's own memory store; Use sends them to another store and
 * Use(nullptr) sends them back. Each test creates an Engine before its first Preferences call, and
 * a nested engine brings an empty store of its own that gives way to the outer one when it ends.
 */
#include "platform/engine/Engine.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PreferencesTest, ServesTheInstalledStoreAndFallsBackToTheEnginesMemoryStore) {
    Engine engine;
    Preferences::SetInt("PreferencesTest.fallback", 4);
    EXPECT_EQ(Preferences::GetInt("PreferencesTest.fallback"), 4);
    EXPECT_TRUE(Preferences::HasKey("PreferencesTest.fallback"));

    TempDirectory dir;
    auto store = PreferenceStore::Open(dir / "prefs.sqlite3");
    Preferences::Use(store.get());
    EXPECT_FALSE(Preferences::HasKey("PreferencesTest.fallback"));
    Preferences::SetInt("ScoreMoneyKey", 120);
    // Reading from the store itself here, and writing to it below, shows that values pass both
    // ways.
    EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 120);
    store->SetInt("PiggyBankKey", 30);
    EXPECT_EQ(Preferences::GetInt("PiggyBankKey"), 30);
    Preferences::DeleteKey("PiggyBankKey");
    EXPECT_FALSE(store->HasKey("PiggyBankKey"));
    EXPECT_EQ(Preferences::GetInt("PiggyBankKey"), 0);

    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::HasKey("ScoreMoneyKey"));
    EXPECT_EQ(Preferences::GetInt("PreferencesTest.fallback"), 4) << "back to the engine's own store";
}

TEST(PreferencesTest, EachEngineHasItsOwnStoreInUse) {
    Engine outer;
    Preferences::SetInt("ScoreMoneyKey", 7);
    TempDirectory dir;
    {
        Engine run;
        EXPECT_FALSE(Preferences::HasKey("ScoreMoneyKey")) << "a new run starts on an empty memory store";
        auto file = PreferenceStore::Open(dir / "prefs.sqlite3");
        Preferences::Use(file.get());
        Preferences::SetInt("ScoreMoneyKey", 300);
        EXPECT_EQ(file->GetInt("ScoreMoneyKey"), 300);
    }
    EXPECT_EQ(Preferences::GetInt("ScoreMoneyKey"), 7) << "the outer run's store again";
}

}  // namespace
