#include "core/GameManager.h"

#include "analytics/AnalyticsManager.h"
#include "core/ABManager.h"
#include "core/EarnedDrops.h"
#include "core/GameConfig.h"
#include "core/LevelManager.h"
#include "core/LevelPrefabManager.h"
#include "core/PathRunner.h"
#include "core/StorageManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(GameManager);

void GameManager::Reflect(Reflector<GameManager>& r) { r.Field("player", &GameManager::player); }

void GameManager::OnCreate() { StartUp(); }

void GameManager::StartUp() {
    // Every service is looked up here, when used, so the sequence does not
    // depend on which component of the scene was created first.
    if (ABManager* ab = Singleton<ABManager>::Instance()) ab->SettleVariant();
    StorageManager* storage = Singleton<StorageManager>::Instance();
    GameConfig* config = GameConfig::Instance();
    if (!storage || !config) return;
    int levelIndex = StorageManager::HighScoreLevelIndex();
    if (levelIndex < 0) {
        Log::Warning("The stored {} {} is negative; starting from level 1", StorageManager::HIGH_SCORE_LEVEL_KEY,
                     levelIndex);
        levelIndex = 0;
    }
    storage->SetCurrentLevelIndex(levelIndex);
    storage->SetCurrentMoneyIndex(StorageManager::SavedScoreMoneyIndex());
    storage->SetPiggyBankIndex(StorageManager::SavedScorePiggyBankIndex());
    int sortIndex = StorageManager::SavedLevelSortIndex();
    if (sortIndex < 0) {
        Log::Warning("The stored {} {} is negative; using 0", StorageManager::LEVEL_INDEX_SORT_KEY, sortIndex);
        sortIndex = 0;
    }
    storage->SetCurrentLevelSortIndex(sortIndex);
    // Coins a previous run won but never banked belong in the wallet the start events report.
    LevelManager::BankPendingCoins();
    if (storage->CurrentLevelIndex() <= 0 && !config->Levels.NewSortLevelPrefabs.empty()) {
        config->Levels.NewSortLevelPrefabs.clear();
        storage->ClearLevelSortIndexPrefs();
    }
    LevelStarted(false);
}

GameManager::LevelReport GameManager::CurrentReport() {
    const StorageManager* storage = Singleton<StorageManager>::Instance();
    const ABManager* ab = Singleton<ABManager>::Instance();
    return {storage ? StorageManager::SaturatingAdd(storage->CurrentLevelIndex(), 1) : 1,
            storage ? storage->CurrentMoneyIndex() : 0,
            ab ? ab->GameConfigIndex() : 0};
}

void GameManager::LevelStarted(bool isRestart) {
    GameManagerBase::LevelStarted(isRestart);
    // A scene whose level is the scene itself (the physics runner template)
    // has no LevelPrefabManager and builds no level template.
    if (LevelPrefabManager* levels = Singleton<LevelPrefabManager>::Find()) levels->CreateLevel(isRestart);
    const LevelReport report = CurrentReport();
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->LevelStartGA(report.levelNumber, report.wallet, report.variant);
        analytics->LevelStartFB(report.levelNumber, report.wallet, report.variant);
    }
}

void GameManager::LevelCompleted() {
    GameManagerBase::LevelCompleted();
    const LevelReport report = CurrentReport();
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->LevelCompleteGA(report.levelNumber, report.wallet, report.variant);
        analytics->LevelCompleteFB(report.levelNumber, report.wallet, report.variant);
    }
    if (StorageManager* storage = Singleton<StorageManager>::Instance()) {
        // The win's progress and the spin and chest it earns are kept together; saturating, so an
        // edited store near the top of the range does not wrap to a negative level.
        Preferences::Batch batch;
        storage->SetCurrentLevelIndex(StorageManager::SaturatingAdd(storage->CurrentLevelIndex(), 1));
        storage->SetCurrentLevelSortIndex(StorageManager::SaturatingAdd(storage->CurrentLevelSortIndex(), 1));
        EarnedDrops::EarnForWonLevel(storage->CurrentLevelIndex());
    }
}

void GameManager::ResetLevel() {
    GameManagerBase::ResetLevel();
    const LevelReport report = CurrentReport();
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance())
        analytics->LevelRestartFB(report.levelNumber, report.wallet, report.variant);
    LevelStarted(true);
}

void GameManager::GameOver() {
    const LevelReport report = CurrentReport();
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->LevelFailedGA(report.levelNumber, report.wallet, report.variant);
        analytics->LevelFailedFB(report.levelNumber, report.wallet, report.variant);
    }
    GameManagerBase::GameOver();
}

}  // namespace splashrun
