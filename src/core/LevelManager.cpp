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

#include <climits>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelManager);

void LevelManager::Reflect(Reflector<LevelManager>& r) {
    r.Handler("ContinueWin", &LevelManager::ContinueWin);
    r.Handler("RestartAfterLose", &LevelManager::RestartAfterLose);
}

namespace {
int SaturatingSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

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
        money->AddMoneyToStorage();
        Preferences::DeleteKey(PENDING_COINS_KEY);
        Preferences::DeleteKey(PENDING_WALLET_KEY);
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
