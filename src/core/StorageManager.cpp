#include "core/StorageManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(StorageManager);

void StorageManager::SetCurrentLevelIndex(int value) {
    _currentLevelIndex = value;
    if (PlayerPrefs::GetInt(HIGH_SCORE_LEVEL_KEY) < value) PlayerPrefs::SetInt(HIGH_SCORE_LEVEL_KEY, value);
}

void StorageManager::SetCurrentMoneyIndex(int value) {
    _currentMoneyIndex = value;
    if (PlayerPrefs::GetInt(SCORE_MONEY_KEY) != value) PlayerPrefs::SetInt(SCORE_MONEY_KEY, value);
}

void StorageManager::SetPiggyBankIndex(int value) {
    _currentPiggyBankIndex = value;
    if (PlayerPrefs::GetInt(PIGGY_BANK_KEY) < value) PlayerPrefs::SetInt(PIGGY_BANK_KEY, value);
}

void StorageManager::SetCurrentLevelSortIndex(int value) {
    _currentLevelSortIndex = value;
    if (PlayerPrefs::GetInt(LEVEL_INDEX_SORT_KEY) != value) PlayerPrefs::SetInt(LEVEL_INDEX_SORT_KEY, value);
}

int StorageManager::HighScoreLevelIndex() { return PlayerPrefs::GetInt(HIGH_SCORE_LEVEL_KEY); }
void StorageManager::SetHighScoreLevelIndex(int value) { PlayerPrefs::SetInt(HIGH_SCORE_LEVEL_KEY, value); }
int StorageManager::SavedScoreMoneyIndex() { return PlayerPrefs::GetInt(SCORE_MONEY_KEY); }
void StorageManager::SetSavedScoreMoneyIndex(int value) { PlayerPrefs::SetInt(SCORE_MONEY_KEY, value); }
int StorageManager::SavedScorePiggyBankIndex() { return PlayerPrefs::GetInt(PIGGY_BANK_KEY); }
void StorageManager::SetSavedScorePiggyBankIndex(int value) { PlayerPrefs::SetInt(PIGGY_BANK_KEY, value); }
int StorageManager::SavedLevelSortIndex() { return PlayerPrefs::GetInt(LEVEL_INDEX_SORT_KEY); }
void StorageManager::SetSavedLevelSortIndex(int value) { PlayerPrefs::SetInt(LEVEL_INDEX_SORT_KEY, value); }

void StorageManager::ClearLevelIndexPrefs() {
    PlayerPrefs::SetInt(HIGH_SCORE_LEVEL_KEY, 0);
    _currentLevelIndex = 0;
}

void StorageManager::ClearMoneyPrefs() {
    PlayerPrefs::SetInt(SCORE_MONEY_KEY, 0);
    _currentMoneyIndex = 0;
}

void StorageManager::ClearPiggyBankPrefs() {
    PlayerPrefs::SetInt(PIGGY_BANK_KEY, 0);
    _currentPiggyBankIndex = 0;
}

void StorageManager::ClearLevelSortIndexPrefs() {
    PlayerPrefs::SetInt(LEVEL_INDEX_SORT_KEY, 0);
    _currentLevelSortIndex = 0;
}
