#include "core/StorageManager.h"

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

void StorageManager::SetCurrentLevelIndex(int value) {
    _currentLevelIndex = value;
    if (Preferences::GetInt(HIGH_SCORE_LEVEL_KEY) < value) Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, value);
}

void StorageManager::SetCurrentMoneyIndex(int value) {
    _currentMoneyIndex = value;
    if (Preferences::GetInt(SCORE_MONEY_KEY) != value) Preferences::SetInt(SCORE_MONEY_KEY, value);
}

void StorageManager::SetPiggyBankIndex(int value) {
    _currentPiggyBankIndex = value;
    if (Preferences::GetInt(PIGGY_BANK_KEY) < value) Preferences::SetInt(PIGGY_BANK_KEY, value);
}

void StorageManager::SetCurrentLevelSortIndex(int value) {
    _currentLevelSortIndex = value;
    if (Preferences::GetInt(LEVEL_INDEX_SORT_KEY) != value) Preferences::SetInt(LEVEL_INDEX_SORT_KEY, value);
}

int StorageManager::HighScoreLevelIndex() { return Preferences::GetInt(HIGH_SCORE_LEVEL_KEY); }
void StorageManager::SetHighScoreLevelIndex(int value) { Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, value); }
int StorageManager::SavedScoreMoneyIndex() { return Preferences::GetInt(SCORE_MONEY_KEY); }
void StorageManager::SetSavedScoreMoneyIndex(int value) { Preferences::SetInt(SCORE_MONEY_KEY, value); }
int StorageManager::SavedScorePiggyBankIndex() { return Preferences::GetInt(PIGGY_BANK_KEY); }
void StorageManager::SetSavedScorePiggyBankIndex(int value) { Preferences::SetInt(PIGGY_BANK_KEY, value); }
int StorageManager::SavedLevelSortIndex() { return Preferences::GetInt(LEVEL_INDEX_SORT_KEY); }
void StorageManager::SetSavedLevelSortIndex(int value) { Preferences::SetInt(LEVEL_INDEX_SORT_KEY, value); }

void StorageManager::ClearLevelIndexPrefs() {
    Preferences::SetInt(HIGH_SCORE_LEVEL_KEY, 0);
    _currentLevelIndex = 0;
}

void StorageManager::ClearMoneyPrefs() {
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
