/*
 * Sends journal events through an outbox and an EventSender into a real ClickHouse server, then
 * queries the table to see what was stored. The suite shares one server, and SetUp empties the
 * events table so that each test counts its own rows. A test records events, starts a sender,
 * waits until the outbox is empty and then looks at the rows. Delivery may store an event twice,
 * so the tests tell plain row counts from counts of distinct event ids.
 */
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/ClickHouseDeliveryFormat.h"
#include "platform/analytics/EventSender.h"
#include "support/LocalClickHouse.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

using namespace engine;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// One real server for the suite: starting one takes a few seconds.
class ClickHouseDeliveryFormatTest : public testing::Test {
protected:
    // Leaves server null when ClickHouse is not installed, which SetUp takes as the sign to skip.
    static void SetUpTestSuite() {
        if (LocalClickHouse::Installed()) server = new LocalClickHouse();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so nothing below or
        // in a test meets a null server.
        if (!server)
            GTEST_SKIP() << LocalClickHouse::SERVER_BINARY
                         << " is not installed: tools/install-deps.sh installs it (package clickhouse-server)";
        ASSERT_EQ(server->error(), "");
        // Query gives back an empty string for a statement that went well, so any text here is
        // shown as the failure.
        ASSERT_EQ(server->Query("TRUNCATE TABLE splashrun.events"), "");
    }

    static EventSender::Options Quick() {
        EventSender::Options options;
        // With 400 events to a batch, the 2000 events of the first test need at least five
        // requests, so splitting is exercised too.
        options.batchEvents = 400;
        options.linger = 20ms;
        options.firstPause = 50ms;
        options.maxPause = 200ms;
        return options;
    }
    // The outbox stays shared, so a test can watch it while the sender's own thread empties it.
    // The format belongs to the sender.
    static std::unique_ptr<EventSender> SenderInto(std::shared_ptr<EventOutbox> outbox,
                                                   const std::string& table = "splashrun.events") {
        return std::make_unique<EventSender>(
            std::move(outbox), std::make_unique<ClickHouseDeliveryFormat>(server->Url(), table), Quick());
    }
    // Polls until the deadline and then looks once more, so an outbox emptied in the last interval
    // still counts as drained.
    static bool Drained(const EventOutbox& outbox, std::chrono::milliseconds limit = 20s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (outbox.pendingEvents() > 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
        return outbox.pendingEvents() == 0;
    }
    // Game-shaped events through the real journal, so the rows are what a phone sends.
    static std::vector<std::string> Record(AnalyticsJournal& journal, int levels) {
        // Two events a level, so the result holds 2 * levels ids in the order of the journal's
        // lines, provided the journal started empty.
        for (int level = 1; level <= levels; ++level) {
            journal.Append("event", "event", "LevelStart",
                           {{"CurrentLevelIndex", level}, {"CoinsScore", level * 100}, {"CurrentGameConfiVer", 1}});
            journal.Append("event", "event", "SpendResources",
                           {{"CurrencyType", std::string("Coins")}, {"AmountOfCurrency", 300.5f},
                            {"ItemName", std::string("Hat \"red\"")}, {"ItemID", std::string("42")}});
        }
        std::vector<std::string> ids;
        std::ifstream in(journal.path());
        for (std::string line; std::getline(in, line);) ids.push_back(nlohmann::json::parse(line)["event_id"]);
        return ids;
    }
    static std::string Count(const std::string& what) {
        return server->Query("SELECT " + what + " FROM splashrun.events");
    }

    static LocalClickHouse* server;
};
LocalClickHouse* ClickHouseDeliveryFormatTest::server = nullptr;

TEST_F(ClickHouseDeliveryFormatTest, EveryEventBecomesOneRowWithItsParameters) {
    TempDirectory temp;
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
    journal.UseOutbox(outbox, true);
    const auto ids = Record(journal, 1000);
    auto sender = SenderInto(outbox);
    ASSERT_TRUE(Drained(*outbox));
    sender.reset();
    // Distinct ids, because a repeated request could leave a second copy of a row until the table
    // is merged.
    EXPECT_EQ(Count("count(DISTINCT event_id)"), "2000\n");
    // ids[3] is the fourth event, the SpendResources of level 2, hence seq 4. The three parameter
    // arrays run in parallel, with values as text: 300.5 becomes '300.5' and the quotes in Hat
    // "red" survive.
    EXPECT_EQ(server->Query("SELECT install, session, seq, name, param_keys, param_types, param_values, "
                            "time > now() - 600, dropped FROM splashrun.events WHERE event_id = '" +
                            ids[3] + "' FORMAT TSV"),
              journal.installId() + "\t" + journal.sessionId() +
                  "\t4\tSpendResources\t['CurrencyType','AmountOfCurrency','ItemName','ItemID']\t"
                  "['text','float','text','text']\t['Coins','300.5','Hat \"red\"','42']\t1\t0\n");
}

TEST_F(ClickHouseDeliveryFormatTest, ABatchSentTwiceIsStoredOnce) {
    TempDirectory temp;
    const auto original = temp / EventOutbox::FILE_NAME;
    const auto copy = temp / "copy.sqlite3";
    {
        // The block ends before the copy is made, so the outbox and journal are gone and nothing
        // writes to the file while it is copied.
        auto outbox = EventOutbox::Open(original, {});
        AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
        journal.UseOutbox(outbox, true);
        Record(journal, 300);
    }
    // The copy stands for an outbox whose acknowledgement never arrived.
    fs::copy_file(original, copy);
    for (const auto& file : {original, copy}) {
        // Both files hold the same 600 events with the same ids, and neither knows of the other,
        // so 1200 rows arrive.
        auto outbox = EventOutbox::Open(file, {});
        auto sender = SenderInto(outbox);
        ASSERT_TRUE(Drained(*outbox));
    }
    EXPECT_EQ(Count("count()"), "1200\n") << "both copies arrived";
    EXPECT_EQ(Count("count(DISTINCT event_id)"), "600\n");
    // ClickHouse merges at a time of its own choosing; OPTIMIZE ... FINAL forces it now, so the
    // duplicates are gone before the next count.
    ASSERT_EQ(server->Query("OPTIMIZE TABLE splashrun.events FINAL"), "");
    EXPECT_EQ(Count("count()"), "600\n") << "the merge keeps one row per event";
}

TEST_F(ClickHouseDeliveryFormatTest, AMissingTableKeepsEventsWaitingRatherThanSettingThemAside) {
    TempDirectory temp;
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
    journal.UseOutbox(outbox, true);
    Record(journal, 10);
    // Clears away a table left by an earlier run that stopped halfway, since SetUp empties the
    // events table alone.
    server->Query("DROP TABLE IF EXISTS splashrun.later");
    auto sender = SenderInto(outbox, "splashrun.later");
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (sender->stats().requests < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
    // A second request shows that the sender tried again after the refusal. All 20 events, two for
    // each of 10 levels, must still be queued.
    EXPECT_GE(sender->stats().requests, 2);
    EXPECT_EQ(outbox->pendingEvents(), 20);
    EXPECT_EQ(outbox->setAsideBatches(), 0);
    // Takes over the columns of the events table, so the sender's next attempt succeeds without
    // being restarted.
    ASSERT_EQ(server->Query("CREATE TABLE splashrun.later AS splashrun.events"), "");
    EXPECT_TRUE(Drained(*outbox));
    EXPECT_EQ(server->Query("SELECT count(DISTINCT event_id) FROM splashrun.later"), "20\n");
    // The sender stops before its table is dropped, so it cannot run into a missing table again.
    sender.reset();
    server->Query("DROP TABLE splashrun.later");
}

}  // namespace
