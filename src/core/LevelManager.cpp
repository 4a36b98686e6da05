#include "core/LevelManager.h"

#include "core/GameManagerBase.h"
#include "core/Money.h"
#include "core/StorageManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/SaturatingSum.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelManager);

void LevelManager::OnCreate() { BankPendingCoins(); }

void LevelManager::OnFirstFrame() { Input::SetMultiTouchEnabled(false); }

void LevelManager::BankPendingCoins() {
    if (!Preferences::HasKey(PENDING_COINS_KEY)) return;
    StorageManager* storage = Singleton<StorageManager>::Instance();
    if (!storage) return;
    const int coins = Preferences::GetInt(PENDING_COINS_KEY);
    const int walletBefore = Preferences::GetInt(PENDING_WALLET_KEY);
    const int wallet = StorageManager::SavedScoreMoneyIndex();
    // The wallet still reads as before the win: the coins never reached it.
    if (wallet == walletBefore) {
        storage->SetCurrentMoneyIndex(SaturatingSum(wallet, coins));
        Log::Info("LevelManager - banked {} coins won before the game ended", coins);
    }
    Preferences::DeleteKey(PENDING_COINS_KEY);
    Preferences::DeleteKey(PENDING_WALLET_KEY);
}

void LevelManager::Win() {
    if (_attemptEnded) return;
    _attemptEnded = true;
    Money* money = Singleton<Money>::Instance();
    if (money) {
        money->AddMoney(WIN_BONUS);
        // Saved before the level counts as completed, so no kill in between
        // can lose them: the coins key is written last and marks them pending.
        Preferences::SetInt(PENDING_WALLET_KEY, StorageManager::SavedScoreMoneyIndex());
        Preferences::SetInt(PENDING_COINS_KEY, money->moneyCollectedThisLevel);
    }
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelCompleted();
    // The player stops, the win screen shows, the blackout fades in.
    TellListeners(&LevelOutcomeListener::OnLevelWon);
    Log::Info("++++++++++++++++++++++++++YOU WIN!++++++++++++++++++++++++++++");
    Tell(true);
}

void LevelManager::Lose() {
    if (_attemptEnded) return;
    _attemptEnded = true;
    StartRoutine(RestartLevel());
    Log::Info("++++++++++++++++++++++++++YOU LOSE!++++++++++++++++++++++++++++");
    TellListeners(&LevelOutcomeListener::OnLevelLost);
    Tell(false);
}

Routine LevelManager::RestartLevel() {
    co_await WaitForSeconds(RESTART_DELAY);
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->ResetLevel();
}

void LevelManager::ContinueWin() {
    if (Money* money = Singleton<Money>::Instance()) {
        money->AddMoneyToStorage();
        Preferences::DeleteKey(PENDING_COINS_KEY);
        Preferences::DeleteKey(PENDING_WALLET_KEY);
    }
    TellListeners(&LevelOutcomeListener::OnAttemptReset);
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelStarted(false);
    TellListeners(&LevelOutcomeListener::OnResultClosed);
}

void LevelManager::RestartAfterLose() {
    TellListeners(&LevelOutcomeListener::OnAttemptReset);
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    TellListeners(&LevelOutcomeListener::OnResultClosed);
}

void LevelManager::Tell(bool won) {
    for (const auto& listener : _listeners) listener(won);
}

void LevelManager::TellListeners(void (LevelOutcomeListener::*moment)()) {
    // A copy: a listener may switch objects on or off while being told.
    for (LevelOutcomeListener* listener : scene().FindAll<LevelOutcomeListener>()) (listener->*moment)();
}

}  // namespace splashrun
