/*
 * Shows that PlayerPrefs forwards to whichever store was installed with Use, and to a store in
 * memory when given null. Values written on either side are seen on the other, and the memory
 * values survive while a file store is installed.
 */
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerPrefsTest, ServesTheInstalledStoreAndFallsBackToMemoryWithoutOne) {
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetInt("PlayerPrefsTest.fallback", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefsTest.fallback"), 4);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerPrefsTest.fallback"));

    TempDirectory dir;
    auto store = PreferenceStore::Open(dir / "prefs.sqlite3");
    PlayerPrefs::Use(store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsTest.fallback"));
    PlayerPrefs::SetInt("ScoreMoneyKey", 120);
    EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 120);
    store->SetInt("PiggyBankKey", 30);
    EXPECT_EQ(PlayerPrefs::GetInt("PiggyBankKey"), 30);
    PlayerPrefs::DeleteKey("PiggyBankKey");
    EXPECT_FALSE(store->HasKey("PiggyBankKey"));
    EXPECT_EQ(PlayerPrefs::GetInt("PiggyBankKey"), 0);

    // PlayerPrefs was given a plain pointer, so it is detached before the store goes out of scope.
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("ScoreMoneyKey"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefsTest.fallback"), 4);
    PlayerPrefs::DeleteKey("PlayerPrefsTest.fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsTest.fallback"));
}

}  // namespace
