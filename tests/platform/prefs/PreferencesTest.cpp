#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PreferencesTest, ServesTheInstalledStoreAndFallsBackToMemoryWithoutOne) {
    Preferences::Use(nullptr);
    Preferences::SetInt("PreferencesTest.fallback", 4);
    EXPECT_EQ(Preferences::GetInt("PreferencesTest.fallback"), 4);
    EXPECT_TRUE(Preferences::HasKey("PreferencesTest.fallback"));

    TempDirectory dir;
    auto store = PreferenceStore::Open(dir / "prefs.sqlite3");
    Preferences::Use(store.get());
    EXPECT_FALSE(Preferences::HasKey("PreferencesTest.fallback"));
    Preferences::SetInt("ScoreMoneyKey", 120);
    EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 120);
    store->SetInt("PiggyBankKey", 30);
    EXPECT_EQ(Preferences::GetInt("PiggyBankKey"), 30);
    Preferences::DeleteKey("PiggyBankKey");
    EXPECT_FALSE(store->HasKey("PiggyBankKey"));
    EXPECT_EQ(Preferences::GetInt("PiggyBankKey"), 0);

    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::HasKey("ScoreMoneyKey"));
    EXPECT_EQ(Preferences::GetInt("PreferencesTest.fallback"), 4);
    Preferences::DeleteKey("PreferencesTest.fallback");
    EXPECT_FALSE(Preferences::HasKey("PreferencesTest.fallback"));
}

}  // namespace
