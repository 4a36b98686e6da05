/*
 * Keeps progress values in fields and writes them to the preference store, each setter comparing
 * with the store to decide whether a write is needed. The static accessors touch only the store
 * and leave the fields as they are. A win's coins go through HoldWinCoins first, then through
 * BankWinCoins in the same run or BankHeldWinCoins at a later start. Both banking paths remove the
 * two pending keys inside the batch that changes the wallet.
 */
#include "core/StorageManager.h"

#include "platform/math/SaturatingSum.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(StorageManager);

void StorageManager::Reflect(Reflector<StorageManager>& r) {
    r.Field("_currentLevelIndex", &StorageManager::_currentLevelIndex);
    r.Field("_currentMoneyIndex", &StorageManager::_currentMoneyIndex);
    r.Field("_currentPiggyBankIndex", &StorageManager::_currentPiggyBankIndex);
    r.Field("_currentLevelSortIndex", &StorageManager::_currentLevelSortIndex);
    r.Handler("ClearLevelIndexPrefs", &StorageManager::ClearLevelIndexPrefs);
    r.Handler("ClearMoneyPrefs", &StorageManager::ClearMoneyPrefs);
    r.Handler("ClearPiggyBankPrefs", &StorageManager::ClearPiggyBankPrefs);
    r.Handler("ClearLevelSortIndexPrefs", &StorageManager::ClearLevelSortIndexPrefs);
}

int StorageManager::SaturatingAdd(int a, int b) { return SaturatingSum(a, b); }

void StorageManager::HoldWinCoins(int coins) {
    // Groups both writes, so the coins are not stored without the wallet value they are later
    // checked against.
    Preferences::Batch batch;
    // The wallet they belong on: coins are banked only onto that wallet, so
    // a store whose wallet already took them never takes them twice.
    Preferences::SetInt(PENDING_WALLET_KEY, SavedScoreMoneyIndex());
    Preferences::SetInt(PENDING_COINS_KEY, coins);
}

void StorageManager::BankWinCoins(int coins) {
    Preferences::Batch batch;
    // Adds to the cached wallet, not the stored one, so the field must already hold the player's
    // wallet.
    SetCurrentMoneyIndex(SaturatingAdd(_currentMoneyIndex, coins));
    // The level these coins were won on, again: had its own commit failed,
    // a later start would replay the level and pay it twice.
    SetCurrentLevelIndex(_currentLevelIndex);
    Preferences::DeleteKey(PENDING_COINS_KEY);
    Preferences::DeleteKey(PENDING_WALLET_KEY);
}

// With 50 coins held at a wallet of 200, a stored wallet still at 200 becomes 250 and 50 is
// returned; one already at 250 is left alone and 0 is returned. Either way the pending keys go, so
// a second call returns 0 at once.
int StorageManager::BankHeldWinCoins() {
    if (!Preferences::HasKey(PENDING_COINS_KEY)) return 0;
    Preferences::Batch batch;
    const int coins = Preferences::GetInt(PENDING_COINS_KEY);
    const int wallet = SavedScoreMoneyIndex();
    // The wallet still reads as before the win: the coins never reached it.
    const bool unbanked = wallet == Preferences::GetInt(PENDING_WALLET_KEY);
    // Starts from the stored wallet rather than the field; the setter then brings the field in
    // line.
    if (unbanked) SetCurrentMoneyIndex(SaturatingAdd(wallet, coins));
    Preferences::DeleteKey(PENDING_COINS_KEY);
    Preferences::DeleteKey(PENDING_WALLET_KEY);
    return unbanked ? coins : 0;
}

void StorageManager::SetCurrentLevelIndex(int value) {
    _currentLevelIndex = value;
    // The field takes any value but the store keeps the highest: setting 3 after 5 leaves 5
    // stored.
    if (Preferences::GetInt(HIGH_SCORE_LEVEL_KEY) < value) Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, value);
}

void StorageManager::SetCurrentMoneyIndex(int value) {
    _currentMoneyIndex = value;
    // Compares with the store, not the old field, so a store changed through the static setter is
    // still corrected.
    if (Preferences::GetInt(SCORE_MONEY_KEY) != value) Preferences::SetInt(SCORE_MONEY_KEY, value);
}

void StorageManager::SetPiggyBankIndex(int value) {
    _currentPiggyBankIndex = value;
    // A lower value reaches only the field; lowering the stored amount takes
    // SetSavedScorePiggyBankIndex or ClearPiggyBankPrefs.
    if (Preferences::GetInt(PIGGY_BANK_KEY) < value) Preferences::SetInt(PIGGY_BANK_KEY, value);
}

void StorageManager::SetCurrentLevelSortIndex(int value) {
    _currentLevelSortIndex = value;
    if (Preferences::GetInt(LEVEL_INDEX_SORT_KEY) != value) Preferences::SetInt(LEVEL_INDEX_SORT_KEY, value);
}

int StorageManager::HighScoreLevelIndex() { return Preferences::GetInt(HIGH_SCORE_LEVEL_KEY); }
// Unlike SetCurrentLevelIndex this can lower the stored level, and the cached field keeps its old
// value.
void StorageManager::SetHighScoreLevelIndex(int value) { Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, value); }
int StorageManager::SavedScoreMoneyIndex() { return Preferences::GetInt(SCORE_MONEY_KEY); }
void StorageManager::SetSavedScoreMoneyIndex(int value) { Preferences::SetInt(SCORE_MONEY_KEY, value); }
int StorageManager::SavedScorePiggyBankIndex() { return Preferences::GetInt(PIGGY_BANK_KEY); }
void StorageManager::SetSavedScorePiggyBankIndex(int value) { Preferences::SetInt(PIGGY_BANK_KEY, value); }
int StorageManager::SavedLevelSortIndex() { return Preferences::GetInt(LEVEL_INDEX_SORT_KEY); }
void StorageManager::SetSavedLevelSortIndex(int value) { Preferences::SetInt(LEVEL_INDEX_SORT_KEY, value); }

void StorageManager::ClearLevelIndexPrefs() {
    // Written directly, since SetCurrentLevelIndex(0) would leave a stored 5 in place.
    Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, 0);
    _currentLevelIndex = 0;
}

void StorageManager::ClearMoneyPrefs() {
    // Coins held from a win have keys of their own and are not cleared here.
    Preferences::SetInt(SCORE_MONEY_KEY, 0);
    _currentMoneyIndex = 0;
}

void StorageManager::ClearPiggyBankPrefs() {
    Preferences::SetInt(PIGGY_BANK_KEY, 0);
    _currentPiggyBankIndex = 0;
}

void StorageManager::ClearLevelSortIndexPrefs() {
    Preferences::SetInt(LEVEL_INDEX_SORT_KEY, 0);
    _currentLevelSortIndex = 0;
}

}  // namespace splashrun
