/*
 * Plays attempts through LevelManager, a win or a loss followed by a continue or a restart, and
 * checks the coins, the level index, the stored preferences and the listener calls that result. On
 * a win the coins go from Money's counter into a held note in Preferences, and they reach the
 * wallet on continue or at the next start. Where a step leaves no value to read, the tests count
 * its log lines instead. A test must start the game before it uses outcome, since that pointer is
 * set there.
 */
#include "core/ABManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/LevelPrefabManager.h"
#include "core/Money.h"
#include "core/StorageManager.h"
#include "analytics/AnalyticsManager.h"
#include "platform/input/Input.h"
#include "support/LevelsFixture.h"
#include "support/LogCapture.h"

#include <climits>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// Notes each moment it is told with where the level flow stood: the level
// index and the name of the level instance then live.
class RecordingListener final : public Component, public LevelOutcomeListener {
public:
    void OnLevelWon() override { Note("won"); }
    void OnLevelLost() override { Note("lost"); }
    void OnAttemptReset() override { Note("reset"); }
    void OnResultClosed() override { Note("closed"); }

    std::vector<std::string> moments;

private:
    // Either the level manager or its current level may be absent when a moment arrives; the note
    // then ends in "level=none" instead of failing.
    void Note(const std::string& moment) {
        const LevelPrefabManager* levels = Singleton<LevelPrefabManager>::Find();
        const LevelPrefab* level = levels ? levels->CurrentLevelPrefab.Get() : nullptr;
        moments.push_back(moment + " index=" + std::to_string(Singleton<StorageManager>::Instance()->CurrentLevelIndex()) +
                          " level=" + (level ? level->sceneObject().name : "none"));
    }
};

class LevelManagerTest : public LevelsFixture {
protected:
    void StartGame() { StartGameIn(scene); }
    // Takes the scene as a parameter so that CoinRules can start a separate game for each case.
    // GameManager is added after the other services and after analytics has finished its
    // initialisation, and one frame then runs before the test acts.
    void StartGameIn(Scene& target) {
        target.CreateObject("Services").Add<StorageManager>();
        target.CreateObject("ABManager").Add<ABManager>();
        target.CreateObject("AnalyticsManager").Add<AnalyticsManager>();
        target.CreateObject("LevelPrefabManager").Add<LevelPrefabManager>();
        target.CreateObject("Money").Add<Money>();
        outcome = &target.CreateObject("LevelManager").Add<LevelManager>();
        analytics.CompleteInit();
        target.CreateObject("GameManager").Add<GameManager>();
        RunFrames(target, 1);
    }
    StorageManager& storage() { return *Singleton<StorageManager>::Instance(); }
    Money& money() { return *Singleton<Money>::Instance(); }

    // Not owned: it belongs to the scene last given to StartGameIn and must not be used once that
    // scene is gone.
    LevelManager* outcome = nullptr;
};

TEST_F(LevelManagerTest, CoinRules) {
    struct Case {
        const char* what;
        int wallet;
        int earned;
        bool win;
        int walletAfter;
    };
    // The win bonus is 100, so 7 collected coins bank 107 and 250 becomes 357. In the last case
    // INT_MAX - 50 plus 107 would overflow, so the wallet stops at INT_MAX.
    const Case cases[] = {
        {"a win with 7 coins banks 107", 250, 7, true, 357},
        {"a loss keeps the wallet and drops the coins", 250, 7, false, 250},
        {"a win never wraps the wallet round", INT_MAX - 50, 7, true, INT_MAX},
    };
    for (const Case& c : cases) {
        Engine run;
        // Stored before the services are created, so that StorageManager comes up with this
        // wallet.
        Preferences::SetInt(StorageManager::SCORE_MONEY_KEY, c.wallet);
        Scene local;
        StartGameIn(local);
        money().AddMoney(c.earned);
        if (c.win) {
            outcome->Win();
            // The bonus joins the level's counter at the win; the wallet gets the sum only on
            // continue.
            EXPECT_EQ(money().moneyCollectedThisLevel, c.earned + LevelManager::WIN_BONUS) << c.what;
            outcome->ContinueWin();
        } else {
            outcome->Lose();
            outcome->RestartAfterLose();
        }
        // The value in memory and the stored one must agree, or the next launch would show another
        // wallet than this one.
        EXPECT_EQ(storage().CurrentMoneyIndex(), c.walletAfter) << c.what;
        EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), c.walletAfter) << c.what;
        EXPECT_EQ(money().moneyCollectedThisLevel, 0) << c.what;
        // No held coins may remain after either ending, or the next start would bank them on top.
        EXPECT_FALSE(Preferences::HasKey(StorageManager::PENDING_COINS_KEY)) << c.what;
        local.Quit();
    }
}

TEST_F(LevelManagerTest, AnAttemptEndsOnceUntilThePlayerIsReset) {
    StartGame();
    LogCapture log;
    outcome->Win();
    // Only the first call ends the attempt. If this one counted too, the level index would reach 2
    // and the counter 200 instead of 100.
    outcome->Win();
    outcome->Lose();
    EXPECT_EQ(log.Count("GameManager - LevelCompleted"), 1);
    EXPECT_EQ(log.Count("YOU WIN!"), 1);
    EXPECT_EQ(log.Count("YOU LOSE!"), 0);
    EXPECT_EQ(storage().CurrentLevelIndex(), 1);
    EXPECT_EQ(money().moneyCollectedThisLevel, LevelManager::WIN_BONUS);
    // Continuing resets the attempt, which is what lets the following Lose act.
    outcome->ContinueWin();
    outcome->Lose();
    EXPECT_EQ(log.Count("YOU LOSE!"), 1) << "the next attempt can end again";
}

TEST_F(LevelManagerTest, ListenersAreToldEachMomentAtItsStepOfTheSequence) {
    RecordingListener& first = scene.CreateObject("First").Add<RecordingListener>();
    RecordingListener& inactive = scene.CreateObject("Inactive").Add<RecordingListener>();
    inactive.sceneObject().Activate(false);
    StartGame();
    RecordingListener& second = scene.CreateObject("Second").Add<RecordingListener>();
    // Copied as a string because the continue replaces this level instance.
    const std::string built = Singleton<LevelPrefabManager>::Instance()->CurrentLevelPrefab->sceneObject().name;

    outcome->Win();
    outcome->ContinueWin();
    const std::string next = Singleton<LevelPrefabManager>::Instance()->CurrentLevelPrefab->sceneObject().name;
    ASSERT_NE(built, next) << "the continue builds the next level";
    outcome->Lose();
    outcome->RestartAfterLose();

    // The index is already 1 at the first note, since the win advances it before telling the
    // listeners. It stays 1 through the loss, and the restart builds the same level again, so the
    // name stays too.
    const std::vector<std::string> expected = {
        "won index=1 level=" + built,      // after the level counts as completed
        "reset index=1 level=" + built,    // before the next level is built
        "closed index=1 level=" + next,    // once it stands
        "lost index=1 level=" + next,
        "reset index=1 level=" + next,
        "closed index=1 level=" + next,
    };
    EXPECT_EQ(first.moments, expected);
    EXPECT_EQ(second.moments, expected) << "a listener made after the start is told too";
    EXPECT_TRUE(inactive.moments.empty()) << "an inactive object listens to nothing";
}

TEST_F(LevelManagerTest, ALossRebuildsTheLevelOneScaledSecondLater) {
    StartGame();
    LogCapture log;
    outcome->Lose();
    // 49 frames of 0.02 s make 0.98 s, just short of the delay, and two more make 1.02 s. Checking
    // on both sides of the second avoids relying on float rounding at exactly 50 frames.
    Frames(49, 0.02f);
    EXPECT_EQ(log.Count("GameManager - LevelResetted"), 0);
    Frames(2, 0.02f);
    EXPECT_EQ(log.Count("GameManager - LevelResetted"), 1);
    // The capture began after StartGame, so this one start is the rebuilt level and not the first.
    EXPECT_EQ(log.Count("GameManager - LevelStarted"), 1);
    EXPECT_EQ(storage().CurrentLevelIndex(), 0) << "a restart keeps the level";
}

TEST_F(LevelManagerTest, CoinsOfAWinLeftOnTheWinScreenAreBankedOnceAtTheNextStart) {
    StartGame();
    money().AddMoney(7);
    outcome->Win();  // the game ends here, before continue
    // The win alone leaves the stored wallet untouched; its 7 + 100 coins are only held.
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 0);
    LevelManager::BankPendingCoins();  // the next start
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 107);
    LevelManager::BankPendingCoins();
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 107) << "banking is not repeated";

    // A continue that banked but was killed before clearing the note must not bank twice.
    Preferences::SetInt(StorageManager::PENDING_WALLET_KEY, 0);
    Preferences::SetInt(StorageManager::PENDING_COINS_KEY, 107);
    // The held wallet of 0 differs from the stored 107, which shows that the coins already
    // arrived. Adding them again would give 214.
    LevelManager::BankPendingCoins();
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 107);
}

TEST_F(LevelManagerTest, AWinAndItsBankingAreOneStoreTransactionEach) {
    StartGame();
    money().AddMoney(10);
    // Read after the setup, so that commits made by the start and by AddMoney are not counted.
    int before = store->commits();
    outcome->Win();
    EXPECT_EQ(store->commits() - before, 1) << "the held coins and the completed level commit together";
    EXPECT_EQ(StorageManager::HighScoreLevelIndex(), 1);
    EXPECT_EQ(Preferences::GetInt(StorageManager::PENDING_COINS_KEY), 110);

    before = store->commits();
    // Called directly instead of through ContinueWin, so that the count covers the banking alone.
    // The amount is the 10 coins plus the bonus of 100.
    storage().BankWinCoins(110);
    EXPECT_EQ(store->commits() - before, 1) << "the wallet and the cleared coins commit together";
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 110);
    EXPECT_FALSE(Preferences::HasKey(StorageManager::PENDING_COINS_KEY));
    EXPECT_FALSE(Preferences::HasKey(StorageManager::PENDING_WALLET_KEY));

    // Coins left on a win screen: banked at the next start in one commit too.
    StorageManager::HoldWinCoins(50);
    // Taken after HoldWinCoins, so that holding the coins is not counted as part of banking them.
    before = store->commits();
    // Returns the number of coins banked, which raises the wallet from 110 to 160.
    EXPECT_EQ(storage().BankHeldWinCoins(), 50);
    EXPECT_EQ(store->commits() - before, 1);
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 160);
}

TEST_F(LevelManagerTest, MultiTouchIsOffFromTheFirstFrame) {
    // Switched on first, so that finding it off afterwards can only come from the start of the
    // game.
    Input::SetMultiTouchEnabled(true);
    StartGame();
    EXPECT_FALSE(Input::multiTouchEnabled());
}

}  // namespace
