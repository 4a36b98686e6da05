#include "core/LevelManager.h"

#include "core/GameManagerBase.h"
#include "core/Money.h"
#include "core/StorageManager.h"
#include "gameplay/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "screens/LvlUI.h"
#include "screens/UISmoothBlackout.h"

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
    _attemptEnded = true;
    {
        // The held coins and the completed level reach the store together: a
        // kill between two commits used to bank the coins and replay the level.
        Preferences::Batch batch;
        if (Money* money = Singleton<Money>::Instance()) {
            money->AddMoney(WIN_BONUS);
            StorageManager::HoldWinCoins(money->moneyCollectedThisLevel);
        }
        if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelCompleted();
    }
    PlayerController* player = Singleton<PlayerController>::Find();
    if (player) {
        if (Animator* animator = player->animator.Get()) animator->SetBool("Run", false);
        if (CapsuleShape* collider = player->playerCollider.Get()) collider->SetEnabled(false);
    }
    if (LvlUI* ui = Singleton<LvlUI>::Instance()) ui->ShowLevelComplete();
    if (UISmoothBlackout* blackout = Singleton<UISmoothBlackout>::Instance()) blackout->SmoothBlackout();
    if (player) {
        player->isPlayerControlActive = false;
        player->isPlayerRun = false;
        if (PhysicsBody* body = player->playerRb.Get()) body->SetVelocity(glm::vec3(0.0f));
    }
    Log::Info("++++++++++++++++++++++++++YOU WIN!++++++++++++++++++++++++++++");
    Tell(true);
}

void LevelManager::Lose() {
    if (_attemptEnded) return;
    _attemptEnded = true;
    StartRoutine(RestartLevel());
    Log::Info("++++++++++++++++++++++++++YOU LOSE!++++++++++++++++++++++++++++");
    if (UISmoothBlackout* blackout = Singleton<UISmoothBlackout>::Instance()) blackout->SmoothBlackout();
    if (LvlUI* ui = Singleton<LvlUI>::Instance()) ui->ShowLevelFailed();
    Tell(false);
}

Routine LevelManager::RestartLevel() {
    co_await WaitForSeconds(RESTART_DELAY);
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->ResetLevel();
}

void LevelManager::ContinueWin() {
    if (Money* money = Singleton<Money>::Instance()) {
        if (StorageManager* storage = Singleton<StorageManager>::Instance()) storage->BankWinCoins(money->moneyCollectedThisLevel);
    }
    if (PlayerController* player = Singleton<PlayerController>::Find()) player->ResetPlayer();
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    if (GameManagerBase* game = Singleton<GameManagerBase>::Instance()) game->LevelStarted(false);
    if (UISmoothBlackout* blackout = Singleton<UISmoothBlackout>::Instance()) blackout->DisableSmoothBlackout();
}

void LevelManager::RestartAfterLose() {
    if (PlayerController* player = Singleton<PlayerController>::Find()) player->ResetPlayer();
    _attemptEnded = false;
    if (Money* money = Singleton<Money>::Instance()) money->moneyCollectedThisLevel = 0;
    if (UISmoothBlackout* blackout = Singleton<UISmoothBlackout>::Instance()) blackout->DisableSmoothBlackout();
}

void LevelManager::Tell(bool won) {
    for (const auto& listener : _listeners) listener(won);
}

}  // namespace splashrun
