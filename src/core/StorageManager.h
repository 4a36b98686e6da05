#pragma once
// The progress values that survive a restart: level reached, wallet, piggy
// bank content, replay-order position and a won level's coins not yet banked.
// Each is cached in a field and written through to the preference store by its
// own rule; every key the game writes is written here.
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

class StorageManager : public Singleton<StorageManager> {
public:
    static constexpr const char* HIGH_SCORE_LEVEL_KEY = "HighScoreLevelIndex";
    static constexpr const char* SCORE_MONEY_KEY = "ScoreMoneyKey";
    static constexpr const char* PIGGY_BANK_KEY = "PiggyBankKey";
    static constexpr const char* LEVEL_INDEX_SORT_KEY = "LevelIndexSortKey";
    // A won level's coins wait here until they are banked, so a game that
    // ends on the win screen banks them at its next start.
    static constexpr const char* PENDING_COINS_KEY = "PendingWinCoins";
    static constexpr const char* PENDING_WALLET_KEY = "PendingWinWalletBefore";

    // The sum of stored values: engine::SaturatingSum, which clamps at the 32-bit range instead of wrapping.
    static int SaturatingAdd(int a, int b);

    // Cached values; setters apply the write-through rules.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int value);       // stored only when it grows
    int CurrentMoneyIndex() const { return _currentMoneyIndex; }
    void SetCurrentMoneyIndex(int value);       // stored on every change
    int PiggyBankIndex() const { return _currentPiggyBankIndex; }
    void SetPiggyBankIndex(int value);          // stored only when it grows
    int CurrentLevelSortIndex() const { return _currentLevelSortIndex; }
    void SetCurrentLevelSortIndex(int value);   // stored on every change

    // Stored values, read from and written to the store directly.
    static int HighScoreLevelIndex();
    static void SetHighScoreLevelIndex(int value);
    static int SavedScoreMoneyIndex();
    static void SetSavedScoreMoneyIndex(int value);
    static int SavedScorePiggyBankIndex();
    static void SetSavedScorePiggyBankIndex(int value);
    static int SavedLevelSortIndex();
    static void SetSavedLevelSortIndex(int value);

    // A win's coins, held until banked. Called inside the batch that completes
    // the level, so the coins and the completion are stored together.
    static void HoldWinCoins(int coins);
    // Wallet + coins, the held coins cleared and the level reached re-stored,
    // in one transaction: a kill or a full disk keeps all of it or none.
    void BankWinCoins(int coins);
    // Banks coins a previous run won but never banked; safe to repeat.
    // Returns the coins banked (0 when none were held).
    int BankHeldWinCoins();

    void ClearLevelIndexPrefs();
    void ClearMoneyPrefs();
    void ClearPiggyBankPrefs();
    void ClearLevelSortIndexPrefs();

    static void Reflect(Reflector<StorageManager>& r);

private:
    int _currentLevelIndex = 0;
    int _currentMoneyIndex = 0;
    int _currentPiggyBankIndex = 0;
    int _currentLevelSortIndex = 0;
};

}  // namespace splashrun
