#pragma once
// The four progress values that survive a restart: level reached, wallet,
// piggy bank content and replay-order position. Each is cached in a field
// and written through to the preference store by its own rule.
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
