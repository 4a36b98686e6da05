/*
 * Checks what the analytics manager hands to its two services, using a recorder that lists every
 * sent event in order. The progression service takes events at once, while those for the event
 * service wait until its initialisation completes and then follow the activation. The tests cover
 * the exact content of the events, the order and limit of the waiting ones, and a service that
 * throws or is absent. The recorder's startup flags must be set before the manager is created,
 * since creating it already starts the initialisation or sends the activation.
 */
#include "analytics/AnalyticsManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"

#include <functional>
#include <string>

using namespace engine;
using namespace splashrun;

namespace {

using Text = std::string;

class AnalyticsManagerTest : public GameFixture {
protected:
    // Puts the manager on a new object in the fixture's scene. The recorder is a fixture member,
    // so it exists before a test body can call this.
    AnalyticsManager& Make() { return scene.CreateObject("Analytics").Add<AnalyticsManager>(); }
    RecordingAnalytics analytics;
};

// The parameters shared by the level events of the event service, all whole numbers. The keys are
// part of the expectation, including the spelling of the last one.
EventParameters Level(int number, int wallet, int variant) {
    return {{"CurrentLevelIndex", number}, {"CoinsScore", wallet}, {"CurrentGameConfiVer", variant}};
}

TEST_F(AnalyticsManagerTest, EveryEventHasItsNameKeysTextsAndValueTypes) {
    // Each row pairs one call with the single event it must cause. The expected values stand in
    // the order service, kind, name, parameters, and std::function lets lambdas for different
    // overloads share one table.
    struct Case {
        std::function<void(AnalyticsManager&)> call;
        SentEvent expected;
    };
    // The value types matter as much as the values. Text makes a literal a std::string, scores are
    // ints and amounts floats. The same kind of total differs by service: AddResourcesGA turns 640
    // into the text "640", while AddResourcesFB keeps 900 a number. A fourth argument to the level
    // calls adds a CurrentState entry after the other two progression texts, and a state of 0 must
    // still be sent rather than count as absent.
    const Case cases[] = {
        {[](auto& a) { a.LevelStartGA(1, 0, 1); },
         {"progression", "progression", "Start", {{"progression", Text("Level - 1")}, {"progression", Text("GameConfiVer - 1")}, {"score", 0}}}},
        {[](auto& a) { a.LevelCompleteGA(4, 250, 2); },
         {"progression", "progression", "Complete", {{"progression", Text("Level - 4")}, {"progression", Text("GameConfiVer - 2")}, {"score", 250}}}},
        {[](auto& a) { a.LevelFailedGA(12, 7, 0); },
         {"progression", "progression", "Fail", {{"progression", Text("Level - 12")}, {"progression", Text("GameConfiVer - 0")}, {"score", 7}}}},
        {[](auto& a) { a.LevelStartGA(2, 5, 1, 3); },
         {"progression", "progression", "Start", {{"progression", Text("Level - 2")}, {"progression", Text("GameConfiVer - 1")}, {"progression", Text("CurrentState - 3")}, {"score", 5}}}},
        {[](auto& a) { a.LevelCompleteGA(2, 5, 1, 0); },
         {"progression", "progression", "Complete", {{"progression", Text("Level - 2")}, {"progression", Text("GameConfiVer - 1")}, {"progression", Text("CurrentState - 0")}, {"score", 5}}}},
        {[](auto& a) { a.LevelFailedGA(2, 5, 1, 9); },
         {"progression", "progression", "Fail", {{"progression", Text("Level - 2")}, {"progression", Text("GameConfiVer - 1")}, {"progression", Text("CurrentState - 9")}, {"score", 5}}}},
        {[](auto& a) { a.AddResourcesGA("Coins", 40.0f, "ChestRoom", 640); },
         {"progression", "resource", "Source", {{"currency", Text("Coins")}, {"amount", 40.0f}, {"itemType", Text("ChestRoom")}, {"itemId", Text("640")}}}},
        {[](auto& a) { a.SpendResourcesGA("Coins", 300.0f, "Blue Hat", "17"); },
         {"progression", "resource", "Sink", {{"currency", Text("Coins")}, {"amount", 300.0f}, {"itemType", Text("Blue Hat")}, {"itemId", Text("17")}}}},
        {[](auto& a) { a.AddItemGA("Item", 1.0f, "RailsDrop", "23"); },
         {"progression", "resource", "Source", {{"currency", Text("Item")}, {"amount", 1.0f}, {"itemType", Text("RailsDrop")}, {"itemId", Text("23")}}}},
        {[](auto& a) { a.LevelStartFB(1, 0, 1); }, {"event", "event", "LevelStart", Level(1, 0, 1)}},
        {[](auto& a) { a.LevelStartFB(Level(6, 9, 1)); }, {"event", "event", "LevelStart", Level(6, 9, 1)}},
        {[](auto& a) { a.LevelRestartFB(3, 120, 0); }, {"event", "event", "LevelRestart", Level(3, 120, 0)}},
        {[](auto& a) { a.LevelCompleteFB(4, 250, 2); }, {"event", "event", "LevelComplete", Level(4, 250, 2)}},
        {[](auto& a) { a.LevelFailedFB(5, 1, 1); }, {"event", "event", "LevelFailed", Level(5, 1, 1)}},
        {[](auto& a) { a.AddResourcesFB("Coins", 75.0f, "DailyReward", 900); },
         {"event", "event", "AddResources", {{"CurrencyType", Text("Coins")}, {"AmountOfAddCurrency", 75.0f}, {"GetType", Text("DailyReward")}, {"AmountOfAllCurrencyNow", 900}}}},
        {[](auto& a) { a.SpendResourcesFB("Coins", 300.0f, "Blue Hat", "17"); },
         {"event", "event", "SpendResources", {{"CurrencyType", Text("Coins")}, {"AmountOfCurrency", 300.0f}, {"ItemName", Text("Blue Hat")}, {"ItemID", Text("17")}}}},
        {[](auto& a) { a.AddItemFA("Item", 1.0f, "FortuneWheel", "23"); },
         {"event", "event", "AddItem", {{"ItemType", Text("Item")}, {"AmountOfAddItem", 1.0f}, {"GetType", Text("FortuneWheel")}, {"ItemID", Text("23")}}}},
    };
    // Set before Make, because the activation is expected to be in the recorder by the time Make
    // returns.
    analytics.startInitialized = true;
    AnalyticsManager& manager = Make();
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].kind, "activation") << "an already initialised service is activated at once";
    for (const Case& c : cases) {
        // Emptied for each row, so that a size of one proves the call sent exactly one event. The
        // assertion below also guards the access to sent[0].
        analytics.sent.clear();
        c.call(manager);
        ASSERT_EQ(analytics.sent.size(), 1u) << c.expected.name;
        const SentEvent& got = analytics.sent[0];
        EXPECT_EQ(got.service, c.expected.service) << c.expected.name;
        EXPECT_EQ(got.kind, c.expected.kind) << c.expected.name;
        EXPECT_EQ(got.name, c.expected.name);
        EXPECT_EQ(got.parameters, c.expected.parameters) << c.expected.name;  // values and their types
    }
    EXPECT_TRUE(manager.initializedProperly());
}

// Follows one launch in which initialisation finishes late: the progression start goes out at
// once, the other start is held back, and completing the initialisation releases it behind the
// activation.
TEST_F(AnalyticsManagerTest, FirstLaunchStartIsSentOnceAfterTheActivation) {
    AnalyticsManager& manager = Make();
    EXPECT_TRUE(analytics.initStarted);
    manager.LevelStartGA(1, 0, 1);
    manager.LevelStartFB(1, 0, 1);
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].name, "Start");
    EXPECT_FALSE(manager.initializedProperly());
    analytics.CompleteInit();
    // Three in all: "Start" from before, then the activation, then the held LevelStart. The
    // activation has to come first, as the service takes events only after it.
    ASSERT_EQ(analytics.sent.size(), 3u);
    EXPECT_EQ(analytics.sent[1].kind, "activation");
    EXPECT_EQ(analytics.sent[2].name, "LevelStart");
    EXPECT_EQ(analytics.sent[2].parameters, Level(1, 0, 1));
    EXPECT_TRUE(manager.initializedProperly());
    EXPECT_EQ(manager.undeliveredCount(), 0u);
    // Adds just one event, from three to four. Had the delivered start stayed stored and been sent
    // again, there would be five.
    manager.LevelStartFB(2, 100, 1);
    EXPECT_EQ(analytics.sent.size(), 4u) << "a start delivered normally leaves nothing stored";
    EXPECT_EQ(manager.undeliveredCount(), 0u);
}

// The first and third calls are identical on purpose: both must survive, so waiting events may be
// neither merged by name nor replaced by a later one.
TEST_F(AnalyticsManagerTest, EveryUndeliveredEventIsKeptAndSentInOrder) {
    AnalyticsManager& manager = Make();
    manager.LevelStartFB(1, 0, 0);
    manager.LevelRestartFB(1, 0, 0);
    manager.LevelStartFB(1, 0, 0);
    manager.AddItemFA("Item", 1.0f, "Chest", "5");
    EXPECT_EQ(manager.undeliveredCount(), 4u);
    analytics.CompleteInit();
    std::vector<std::string> names;
    for (const SentEvent& e : analytics.sent) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ActivateApp", "LevelStart", "LevelRestart", "LevelStart", "AddItem"}));
}

TEST_F(AnalyticsManagerTest, AFailingServiceNeverReachesTheCallerAndWarnsOnce) {
    analytics.startInitialized = true;
    AnalyticsManager& manager = Make();
    // Switched on only after Make, so the activation succeeds and the failures come from the four
    // calls below.
    analytics.throwOnSend = true;
    LogCapture log;
    EXPECT_NO_THROW({
        manager.LevelStartGA(1, 0, 0);
        manager.LevelStartFB(1, 0, 0);
        manager.SpendResourcesGA("Coins", 10.0f, "Hat", "3");
        manager.AddResourcesFB("Coins", 10.0f, "ChestRoom", 20);
    });
    // Four failing sends, two to each service, share a single warning; it is not one per service
    // or per event.
    EXPECT_EQ(log.Count("Analytics:"), 1);
}

TEST_F(AnalyticsManagerTest, OneMissingServiceDoesNotSilenceTheOther) {
    for (const bool missingProgression : {true, false}) {
        SCOPED_TRACE(missingProgression ? "no progression service" : "no event service");
        // Each pass has its own recorder and scene, so nothing carries over from the other pass.
        // The scene is declared after the recorder and therefore destroyed before it, which keeps
        // the recorder alive during the scene's teardown.
        RecordingAnalytics local;
        local.startInitialized = true;
        local.withoutProgression = missingProgression;
        local.withoutEvents = !missingProgression;
        Scene other;
        Scene::Activate(&other);
        AnalyticsManager& manager = other.CreateObject("Analytics").Add<AnalyticsManager>();
        // Quitting is inside the check as well, since shutting down must also cope with the absent
        // service.
        EXPECT_NO_THROW({
            manager.LevelStartGA(1, 0, 0);
            manager.LevelStartFB(1, 0, 0);
            manager.LevelCompleteGA(1, 110, 0);
            manager.LevelCompleteFB(1, 110, 0);
            other.Quit();
        });
        const std::string present = missingProgression ? "event" : "progression";
        int fromPresent = 0;
        for (const SentEvent& e : local.sent) {
            EXPECT_EQ(e.service, present) << e.name;
            // The activation is left out of the count because it belongs to the event service
            // alone. Without it both passes expect the same number: of the four calls, two go to
            // the service that is present.
            if (e.service == present && e.kind != "activation") ++fromPresent;
        }
        EXPECT_EQ(fromPresent, 2) << "the service that is there still hears of the start and the completion";
        // Makes the fixture's scene active again before the local one is destroyed at the end of
        // this pass.
        Scene::Activate(&scene);
    }
}

TEST_F(AnalyticsManagerTest, WaitingEventsAreBoundedOldestFirst) {
    AnalyticsManager& manager = Make();
    LogCapture log;
    const int extra = 5;
    // The loop index serves as the level number, so each event carries its own position and the
    // test can tell which ones were dropped.
    for (int i = 0; i < static_cast<int>(AnalyticsManager::MAX_UNDELIVERED_EVENTS) + extra; ++i)
        manager.LevelStartFB(i, 0, 0);
    EXPECT_EQ(manager.undeliveredCount(), AnalyticsManager::MAX_UNDELIVERED_EVENTS);
    // Five events are dropped but only one warning is logged.
    EXPECT_EQ(log.Count("the oldest are dropped"), 1);
    analytics.CompleteInit();
    ASSERT_EQ(analytics.sent.size(), AnalyticsManager::MAX_UNDELIVERED_EVENTS + 1);
    // Index 0 holds the activation, so index 1 is the oldest event kept. With five too many,
    // levels 0 to 4 are gone and level 5 leads.
    EXPECT_EQ(analytics.sent[1].parameters, Level(extra, 0, 0));
}

}  // namespace
