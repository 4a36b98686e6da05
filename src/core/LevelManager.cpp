/*
 * Runs the sequence after an attempt is won or lost. Win and Lose close the attempt through one
 * flag, and ContinueWin or RestartAfterLose opens the next. Won coins are held in storage at the
 * win and banked on continue, or at the next creation of this component if the game ended in
 * between.
 */
#include "core/LevelManager.h"

#include "core/GameManagerBase.h"
#include "core/Money.h"
#include "core/StorageManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelManager);

void LevelManager::Reflect(Reflector<LevelManager>& r) {
    r.Handler("ContinueWin", &LevelManager::ContinueWin);
    r.Handler("RestartAfterLose", &LevelManager::RestartAfterLose);
}

void LevelManager::OnCreate() { BankPendingCoins(); }

void LevelManager::OnFirstFrame() { Input::SetMultiTouchEnabled(false); }

void LevelManager::BankPendingCoins() {
    StorageManager* storage = Singleton<StorageManager>::Instance();
    if (!storage) return;
    if (const int coins = storage->BankHeldWinCoins(); coins != 0)
        Log::Info("LevelManager - banked {} coins won before the game ended", coins);
}

void LevelManager::Win() {
    if (_attemptEnded) return;
    // Set before anything else, so a call back into Win or Lose during the sequence returns at
    // once.
    _attemptEnded = true;
    {
        // The held coins and the completed level reach the store together: a
        // kill between two commits used to bank the coins and replay the level.
        Preferences::Batch batch;
        if (Money* money = Singleton<Money>::Instance()) {
            money->AddMoney(WIN_BONUS);
            StorageManager::HoldWinCoins(money->moneyCollectedThisLevel);
        }
        // Must stay inside the batch's scope, which ends before the listeners are told.
        if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelCompleted();
    }
    // The player stops, the win screen shows, the blackout fades in.
    TellListeners(&LevelOutcomeListener::OnLevelWon);
    Log::Info("++++++++++++++++++++++++++YOU WIN!++++++++++++++++++++++++++++");
    Tell(true);
}

void LevelManager::Lose() {
    if (_attemptEnded) return;
    _attemptEnded = true;
    // The rebuild waits in a routine, so the listeners below hear of the loss before the level is
    // reset.
    StartRoutine(RestartLevel());
    Log::Info("++++++++++++++++++++++++++YOU LOSE!++++++++++++++++++++++++++++");
    TellListeners(&LevelOutcomeListener::OnLevelLost);
    Tell(false);
}

Routine LevelManager::RestartLevel() {
    co_await WaitForSeconds(RESTART_DELAY);
    // Looked up after the wait, not held across it, so a manager gone by then is simply skipped.
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->ResetLevel();
}

// The order matters: bank the coins before the count is zeroed, reset the player before the next
// level starts, and report the result closed last.
void LevelManager::ContinueWin() {
    if (Money* money = Singleton<Money>::Instance()) {
        if (StorageManager* storage = Singleton<StorageManager>::Instance()) storage->BankWinCoins(money->moneyCollectedThisLevel);
    }
    TellListeners(&LevelOutcomeListener::OnAttemptReset);
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelStarted(false);
    TellListeners(&LevelOutcomeListener::OnResultClosed);
}

// Builds no level, since the routine begun by Lose does that. The coins collected in the lost
// attempt are dropped without being banked.
void LevelManager::RestartAfterLose() {
    TellListeners(&LevelOutcomeListener::OnAttemptReset);
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    TellListeners(&LevelOutcomeListener::OnResultClosed);
}

void LevelManager::Tell(bool won) {
    // Walks the vector itself, so a callback must not add a listener: growth would invalidate the
    // iteration.
    for (const auto& listener : _listeners) listener(won);
}

void LevelManager::TellListeners(void (LevelOutcomeListener::*moment)()) {
    // A copy: a listener may switch objects on or off while being told.
    for (LevelOutcomeListener* listener : scene().FindAll<LevelOutcomeListener>()) (listener->*moment)();
}

}  // namespace splashrun
