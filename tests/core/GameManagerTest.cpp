/*
 * Tests the level flow that GameManager drives: start-up from stored progress, completion,
 * restart, failure and the shuffled replay order after the authored levels. StartGame adds the
 * services first and the manager last, because adding it already builds a level and reports the
 * start. The tests then call its methods and compare stored keys, the live level's name and the
 * recorded analytics events. Tests that need several runs or another creation order build their
 * own scene under a new Engine instead.
 */
#include "analytics/AnalyticsManager.h"
#include "core/ABManager.h"
#include "core/EarnedDrops.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/LevelPrefab.h"
#include "core/LevelPrefabManager.h"
#include "core/StorageManager.h"
#include "platform/assets/SceneLoader.h"
#include "platform/prefs/Preferences.h"
#include "support/LevelsFixture.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// Levels(3) gives L0, L1 and L2, so a name tells the level's authored position.
std::vector<PrefabRef> Levels(int count) {
    std::vector<PrefabRef> levels;
    for (int i = 0; i < count; ++i) levels.push_back({"L" + std::to_string(i)});
    return levels;
}

// The number counts from 1, so a stored level index of 2 is expected as 3.
EventParameters LevelParameters(int number, int wallet, int variant) {
    return {{"CurrentLevelIndex", number}, {"CoinsScore", wallet}, {"CurrentGameConfiVer", variant}};
}

// Adds a started game and short readers for its state to the levels fixture; storage() and
// LiveLevel() look up live services, so they need a scene that has them.
class GameManagerTest : public LevelsFixture {
protected:
    // The game scene's services, then the GameManager, whose creation runs the start-up.
    GameManager& StartGame() {
        scene.CreateObject("Services").Add<StorageManager>();
        scene.CreateObject("ABManager").Add<ABManager>();
        scene.CreateObject("AnalyticsManager").Add<AnalyticsManager>();
        scene.CreateObject("LevelPrefabManager").Add<LevelPrefabManager>();
        // Initialization is finished before the manager exists, so the start events go out during
        // its creation and, after the clear below, are the first in the list.
        analytics.CompleteInit();
        analytics.sent.clear();  // the activation
        return scene.CreateObject("GameManager").Add<GameManager>();
    }
    StorageManager& storage() { return *Singleton<StorageManager>::Instance(); }
    // The template the live level was built from, by its root name.
    std::string LiveLevel() {
        LevelPrefab* level = Singleton<LevelPrefabManager>::Instance()->CurrentLevelPrefab.Get();
        return level ? level->sceneObject().name : "";
    }
    size_t LiveLevelCount() { return scene.FindAll<LevelPrefab>().size(); }
    // Progression events get the prefix GA, so the names sent to both services can be compared as
    // one ordered list, with GA Start distinct from LevelStart.
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const SentEvent& e : analytics.sent) names.push_back(e.kind == "progression" ? "GA " + e.name : e.name);
        return names;
    }
};

TEST(ReplayOrderTest, FirstHalfThenSecondHalfEachShuffledIntoEveryPermutation) {
    for (int n : {1, 3, 4, 5}) {
        const std::vector<PrefabRef> levels = Levels(n);
        // Integer division gives the smaller part to the first half: 5 splits into 2 and 3, 3 into
        // 1 and 2, and 1 into an empty half and 1.
        const int half = n / 2;
        std::set<std::vector<std::string>> seen;
        // With at most 12 possible orders, 400 seeds leave ample room for each of them to turn up.
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            const std::vector<PrefabRef> order = GameManagerBase::ShuffledReplayOrder(levels, seed);
            ASSERT_EQ(order.size(), levels.size());
            std::vector<PrefabRef> first(order.begin(), order.begin() + half), second(order.begin() + half, order.end());
            EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), levels.begin())) << "N=" << n;
            EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), levels.begin() + half)) << "N=" << n;
            std::vector<std::string> names;
            for (const PrefabRef& level : order) names.push_back(level.name);
            seen.insert(names);
        }
        // k drawn from 0 to j inclusive reaches every order of each half.
        const size_t expected[] = {0, 1, 0, 2, 4, 12};
        // The expected count is the product of the two factorials: 2! * 3! = 12 for five levels,
        // 2! * 2! = 4 for four, 1! * 2! = 2 for three. The table is indexed by n, and its zeros
        // stand at sizes that are not tested.
        EXPECT_EQ(seen.size(), expected[n]) << "N=" << n;
    }
}

TEST_F(GameManagerTest, StartUpCopiesTheStoredProgressAndBuildsThatLevel) {
    // The keys are written before StartGame, since the manager copies them while it is being
    // created.
    Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, 2);
    Preferences::SetInt(StorageManager::SCORE_MONEY_KEY, 250);
    Preferences::SetInt(StorageManager::PIGGY_BANK_KEY, 30);
    Preferences::SetInt(StorageManager::LEVEL_INDEX_SORT_KEY, 2);
    LogCapture log;
    StartGame();
    EXPECT_EQ(storage().CurrentLevelIndex(), 2);
    EXPECT_EQ(storage().CurrentMoneyIndex(), 250);
    EXPECT_EQ(storage().PiggyBankIndex(), 30);
    EXPECT_EQ(storage().CurrentLevelSortIndex(), 2);
    // Index 2 is still within the three authored levels, so the level comes from that list and no
    // replay order is needed.
    EXPECT_EQ(LiveLevel(), "L2");
    EXPECT_EQ(log.Count("GameManager - LevelStarted"), 1);
    ASSERT_EQ(analytics.sent.size(), 2u);
    EXPECT_EQ(analytics.sent[0].name, "Start");
    EXPECT_EQ(analytics.sent[0].parameters,
              (EventParameters{{"progression", std::string("Level - 3")}, {"progression", std::string("GameConfiVer - 0")},
                               {"score", 250}}));
    EXPECT_EQ(analytics.sent[1].name, "LevelStart");
    EXPECT_EQ(analytics.sent[1].parameters, LevelParameters(3, 250, 0));
}

TEST_F(GameManagerTest, FreshInstallPlaysTheAuthoredLevelsThenTheReplayOrder) {
    GameManager& game = StartGame();
    // One round per authored level. LevelCompleted only moves the stored progress on; the next
    // level is built by LevelStarted.
    for (int played = 0; played < 3; ++played) {
        EXPECT_EQ(LiveLevel(), "L" + std::to_string(played));
        analytics.sent.clear();
        game.LevelCompleted();
        EXPECT_EQ(StorageManager::HighScoreLevelIndex(), played + 1);
        EXPECT_EQ(StorageManager::SavedLevelSortIndex(), played + 1);
        game.LevelStarted(false);
        EXPECT_EQ(LiveLevelCount(), 1u) << "the previous level reads as gone at once";
        // A frame's end flushes the destroyed level, and the count must be the same before and
        // after that.
        Frames(1);
        EXPECT_EQ(LiveLevelCount(), 1u);
        // Completion carries the level just played, the start the next one.
        ASSERT_EQ(SentNames(), (std::vector<std::string>{"GA Complete", "LevelComplete", "GA Start", "LevelStart"}));
        EXPECT_EQ(analytics.sent[1].parameters, LevelParameters(played + 1, 0, 0));
        EXPECT_EQ(analytics.sent[3].parameters, LevelParameters(played + 2, 0, 0));
    }
    // Past the authored levels: replay order built (L0 alone, then L1 and L2), sort index back to 0.
    EXPECT_EQ(storage().CurrentLevelSortIndex(), 0);
    EXPECT_EQ(StorageManager::SavedLevelSortIndex(), 0);
    const auto& replay = config().Levels.NewSortLevelPrefabs;
    ASSERT_EQ(replay.size(), 3u);
    EXPECT_EQ(replay[0].name, "L0");
    EXPECT_EQ(LiveLevel(), "L0");
    // Entry 0 is already live, built by the start that followed the third win, so two more rounds
    // reach the end of the order.
    for (int i = 1; i < 3; ++i) {
        game.LevelCompleted();
        game.LevelStarted(false);
        EXPECT_EQ(LiveLevel(), config().Levels.NewSortLevelPrefabs[i].name);
    }
    // This sixth win uses up the last replay entry. Three authored and three replayed levels make
    // index 6 and six spins, with chests from wins 3 and 6.
    game.LevelCompleted();
    game.LevelStarted(false);
    EXPECT_EQ(storage().CurrentLevelSortIndex(), 0) << "after the last replay entry the order is rebuilt";
    EXPECT_EQ(storage().CurrentLevelIndex(), 6);
    EXPECT_EQ(EarnedDrops::WheelSpins(), 6) << "a spin per won level";
    EXPECT_EQ(EarnedDrops::ChestsToOpen(), 2) << "a chest per third won level";
}

TEST_F(GameManagerTest, RestartRebuildsTheSameTemplateAndTheOldInstanceIsNeverFound) {
    Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, 1);
    GameManager& game = StartGame();
    LevelPrefab* first = Singleton<LevelPrefab>::Instance();
    ASSERT_NE(first, nullptr);
    // Marks the old instance: if the restart reused it, or if the change had reached the template,
    // the child would still be inactive in the new level.
    first->sceneObject().transform().GetChild(0)->sceneObject().Activate(false);  // a change made while playing
    analytics.sent.clear();
    LogCapture log;
    game.ResetLevel();
    LevelPrefab* second = Singleton<LevelPrefab>::Instance();
    ASSERT_NE(second, nullptr);
    // The old level is not freed until the frame ends, so the new one cannot have got the same
    // address by chance.
    EXPECT_NE(second, first) << "lookups find the new level before the frame-end flush";
    EXPECT_EQ(second->sceneObject().name, "L1");
    EXPECT_TRUE(second->sceneObject().transform().GetChild(0)->sceneObject().IsActiveSelf());
    EXPECT_EQ(storage().CurrentLevelIndex(), 1);
    EXPECT_EQ(storage().CurrentLevelSortIndex(), 0);
    EXPECT_EQ(log.Count("GameManager - LevelResetted"), 1);
    EXPECT_EQ(log.Count("GameManager - LevelStarted"), 1);
    ASSERT_EQ(SentNames(), (std::vector<std::string>{"LevelRestart", "GA Start", "LevelStart"}));
    // Progression events carry a different set of parameters, so only those of the event service
    // are compared. Level index 1 is reported as 2.
    for (const SentEvent& e : analytics.sent)
        if (e.service == "event") { EXPECT_EQ(e.parameters, LevelParameters(2, 0, 0)); }
    Frames(1);
    EXPECT_EQ(LiveLevelCount(), 1u);
}

TEST_F(GameManagerTest, GameOverReportsTheFailureThenLogsAndChangesNothing) {
    GameManager& game = StartGame();
    // Drops the start events, so that the list holds just what GameOver sends.
    analytics.sent.clear();
    LogCapture log;
    game.GameOver();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"GA Fail", "LevelFailed"}));
    EXPECT_EQ(log.Count("GameManager - GameOver"), 1);
    EXPECT_EQ(storage().CurrentLevelIndex(), 0);
    EXPECT_EQ(LiveLevel(), "L0");
}

TEST_F(GameManagerTest, BadStoredIndicesAndMissingLevelsAreMendedNotReadOutOfRange) {
    // A row holds the state found at start-up and the result wanted. An empty level name means
    // that the name is not checked.
    struct Case {
        const char* what;
        int storedLevel, storedSort;
        std::vector<PrefabRef> replay;  // left in GameConfig from before the start-up
        bool noLevels;
        const char* line;
        std::string level;
        int sortAfter;
    };
    // A stored level of 5 lies past the three authored ones, so those rows go through the replay
    // order: sort index 7 does not fit the one-entry list, which must be rebuilt with three
    // entries and restarted at 0. A stored level of 0 must instead discard the leftover order and
    // play L0.
    const Case cases[] = {
        {"negative level index", -4, 0, {}, false, "HighScoreLevelIndex -4 is negative", "L0", 0},
        {"negative sort index", 5, -2, {}, false, "LevelIndexSortKey -2 is negative", "", 0},
        {"sort index past a stale replay order", 5, 7, {{"L1"}}, false, "GameManager - LevelStarted", "", 0},
        {"level 1 with a replay order left over", 0, 2, {{"L2"}, {"L1"}}, false, "GameManager - LevelStarted", "L0", 0},
        {"no level templates", 0, 0, {}, true, "No level templates", "", 0},
    };
    for (const Case& c : cases) {
        // A new run reloads GameConfig, so a cleared level list or a planted replay order does not
        // leak into the next case.
        Engine run;
        Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, c.storedLevel);
        Preferences::SetInt(StorageManager::LEVEL_INDEX_SORT_KEY, c.storedSort);
        config().Levels.NewSortLevelPrefabs = c.replay;
        if (c.noLevels) config().Levels.LevelPrefabs.clear();
        LogCapture log;
        {
            // The inner block destroys this scene before the log capture and the Engine it runs
            // under. It has no ABManager or AnalyticsManager, so start-up must also work without
            // them.
            Scene own;
            own.CreateObject("Services").Add<StorageManager>();
            own.CreateObject("Levels").Add<LevelPrefabManager>();
            own.CreateObject("Game").Add<GameManager>();
            EXPECT_EQ(log.Count(c.line), 1) << c.what;
            EXPECT_EQ(storage().CurrentLevelSortIndex(), c.sortAfter) << c.what;
            EXPECT_EQ(StorageManager::SavedLevelSortIndex(), c.sortAfter) << c.what;
            LevelPrefab* live = Singleton<LevelPrefabManager>::Instance()->CurrentLevelPrefab.Get();
            if (c.noLevels) {
                EXPECT_EQ(live, nullptr) << c.what;
            } else {
                // Stops here on a null level, because the name check below dereferences it.
                ASSERT_NE(live, nullptr) << c.what;
            }
            if (!c.level.empty()) { EXPECT_EQ(live->sceneObject().name, c.level) << c.what; }
            if (c.storedLevel >= 3) { EXPECT_EQ(config().Levels.NewSortLevelPrefabs.size(), 3u) << c.what; }
            if (c.storedLevel <= 0 && !c.noLevels) { EXPECT_TRUE(config().Levels.NewSortLevelPrefabs.empty()) << c.what; }
        }
    }
}

TEST_F(GameManagerTest, StartUpIsTheSameWhicheverServiceIsCreatedFirst) {
    // The weights 0/100 make the draw certain to pick V1. Its only level, L3, is not in the
    // authored list, so finding L3 live proves that the variant was applied first.
    const std::string services =
        R"({"name": "Services", "components": [{"type": "StorageManager"}]},
           {"name": "AB", "components": [{"type": "ABManager", "isItEnabled": true,
             "gameConfigVars": ["V0", "V1"], "dropChance": [0, 100]}]},
           {"name": "Analytics", "components": [{"type": "AnalyticsManager"}]},
           {"name": "Levels", "components": [{"type": "LevelPrefabManager"}]})";
    const std::string game = R"({"name": "Game", "components": [{"type": "GameManager"}]})";
    std::vector<std::vector<std::string>> runs;
    // The manager is created first in one run and last in the other, and both runs have to give
    // the same events.
    for (const std::string& objects : {game + "," + services, services + "," + game}) {
        Engine run;
        // The event list belongs to the fixture and not to the run, so the first run's events
        // would otherwise be counted in the second.
        analytics.sent.clear();
        Scene own;
        LoadContext ctx("inline");
        SceneLoader::Load(own, nlohmann::json::parse(R"({"type": "Scene", "objects": [)" + objects + "]}"), ctx);
        ASSERT_TRUE(ctx.ok()) << (ctx.problems().empty() ? "" : ctx.problems()[0].ToString());
        // Initialization finishes only after the scene is loaded. The progression start has gone
        // out by then, while LevelStart is held back until after the activation, which gives the
        // order checked at the end.
        analytics.CompleteInit();
        EXPECT_EQ(Preferences::GetInt(ABManager::GAME_CONFIG_VARIANT), 1);
        EXPECT_EQ(Singleton<LevelPrefabManager>::Instance()->CurrentLevelPrefab->sceneObject().name, "L3")
            << "the variant's level list was in place before the level was chosen";
        runs.push_back(SentNames());
        ASSERT_EQ(analytics.sent.size(), 3u);
        // Level 1, an empty wallet and variant 1: the held-back event has to carry the variant
        // that was drawn.
        EXPECT_EQ(analytics.sent[2].parameters, LevelParameters(1, 0, 1));
    }
    EXPECT_EQ(runs[0], (std::vector<std::string>{"GA Start", "ActivateApp", "LevelStart"}));
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace

namespace {

TEST_F(GameManagerTest, StartEventsCarryTheWalletWithTheCoinsAWinLeftUnbanked) {
    // The last run won 107 coins on top of 50 and ended on the win screen.
    const std::string services =
        R"({"name": "Services", "components": [{"type": "StorageManager"}]},
           {"name": "Analytics", "components": [{"type": "AnalyticsManager"}]},
           {"name": "Levels", "components": [{"type": "LevelPrefabManager"}]})";
    const std::string game = R"({"name": "Game", "components": [{"type": "GameManager"}]})";
    const std::string outcome = R"({"name": "Outcome", "components": [{"type": "LevelManager"}]})";
    // LevelManager comes after the GameManager in one run and before it in the other, and the
    // coins must be in the wallet before the start events in both.
    for (const std::string& objects : {services + "," + game + "," + outcome, services + "," + outcome + "," + game}) {
        Engine run;
        // The saved wallet of 50 and the 107 pending coins must add up to 157, both in storage and
        // in the events.
        Preferences::SetInt(StorageManager::SCORE_MONEY_KEY, 50);
        Preferences::SetInt(StorageManager::PENDING_WALLET_KEY, 50);
        Preferences::SetInt(StorageManager::PENDING_COINS_KEY, 107);
        analytics.sent.clear();
        Scene own;
        LoadContext ctx("inline");
        SceneLoader::Load(own, nlohmann::json::parse(R"({"type": "Scene", "objects": [)" + objects + "]}"), ctx);
        ASSERT_TRUE(ctx.ok()) << (ctx.problems().empty() ? "" : ctx.problems()[0].ToString());
        analytics.CompleteInit();
        EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 157);
        ASSERT_EQ(analytics.sent.size(), 3u);
        // The score is the last parameter of the progression start, after the two progression
        // entries.
        EXPECT_EQ(analytics.sent[0].parameters.back(), (EventParameter{"score", 157})) << "the progression start";
        EXPECT_EQ(analytics.sent[2].parameters, LevelParameters(1, 157, 0)) << "\"LevelStart\"";
    }
}

}  // namespace
