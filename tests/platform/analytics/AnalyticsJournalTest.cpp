/*
 * Runs the analytics journal against real files, and the event service on top of it. Append turns
 * an event into one JSON line in the file and, when an outbox is attached for delivery, into a
 * queued body as well; the tests read both back and compare them. Lines that cannot be written
 * wait in memory, up to a bound, until a later Append succeeds. The service tests follow Init from
 * its worker to the main-thread queue, which must be drained, or cut short with FinishInit, before
 * events are accepted.
 */
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/JournalEventService.h"
#include "platform/loop/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

using namespace engine;

namespace {

// Parses strictly: a line that is not whole JSON throws and fails the calling test, so a returned
// count also proves that each line is intact.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(AnalyticsJournalTest, EachEventIsOneLineWithTypedParametersTimeAndIds) {
    TempDirectory temp;
    AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
    journal.Append("event", "event", "SpendResources",
                   {{"CurrencyType", std::string("Coins")}, {"AmountOfCurrency", 300.0f}, {"Count", 2}});
    journal.Append("event", "activation", "ActivateApp", {});
    const auto lines = ReadLines(temp / AnalyticsJournal::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    const auto& first = lines[0];
    // ordered_json keeps keys in the order they were written, so this compares the order of the
    // fields as well as their names.
    std::vector<std::string> keys;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"service", "kind", "name", "parameters", "time", "install", "session",
                                              "event_id"}));
    EXPECT_EQ(first["name"], "SpendResources");
    // The type travels beside the value, and dump() keeps 300.0 distinct from the integer 2.
    // Parameters stay in the order given to Append.
    EXPECT_EQ(first["parameters"].dump(),
              R"([{"key":"CurrencyType","type":"text","value":"Coins"},)"
              R"({"key":"AmountOfCurrency","type":"float","value":300.0},)"
              R"({"key":"Count","type":"integer","value":2}])");
    EXPECT_TRUE(std::regex_match(first["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    EXPECT_TRUE(std::regex_match(first["session"].get<std::string>(), std::regex("[0-9a-f]{16}")));
    EXPECT_TRUE(std::regex_match(first["install"].get<std::string>(), std::regex("[0-9a-f]{16}")));
    // An event id is the install id, a dash and a number that starts at 1 in a new journal without
    // an outbox.
    EXPECT_EQ(first["event_id"], first["install"].get<std::string>() + "-1");
    EXPECT_EQ(lines[1]["event_id"], first["install"].get<std::string>() + "-2");
    EXPECT_EQ(lines[1]["session"], first["session"]);
    // An event without parameters still has the key, with an empty array rather than null.
    EXPECT_EQ(lines[1]["parameters"], nlohmann::ordered_json::array());
}

TEST(AnalyticsJournalTest, AnUnwritableFileKeepsEventsInMemoryAndWritesThemInOrderLater) {
    TempDirectory temp;
    const auto file = temp / AnalyticsJournal::FILE_NAME;
    std::filesystem::create_directory(file);  // in the way of the file, even for root
    LogCapture log;
    AnalyticsJournal journal(file);
    EXPECT_FALSE(journal.Open());
    // None of these calls fails loudly: the three lines wait in memory. With Open that makes four
    // failed attempts, yet one warning.
    for (int i = 0; i < 3; ++i) journal.Append("event", "event", "E" + std::to_string(i), {});
    EXPECT_EQ(journal.pendingLines(), 3u);
    EXPECT_EQ(log.Count("Analytics: cannot write"), 1) << "one warning per session";
    // remove() deletes the empty directory, so the path is free again. The next Append must write
    // E0 to E2 before its own E3, or the file would be out of order.
    std::filesystem::remove(file);
    journal.Append("event", "event", "E3", {});
    EXPECT_EQ(journal.pendingLines(), 0u);
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i]["name"], "E" + std::to_string(i));
}

TEST(AnalyticsJournalTest, ATornLastLineIsCutBackBeforeTheNextEventWithOneWarning) {
    TempDirectory temp;
    const auto file = temp / AnalyticsJournal::FILE_NAME;
    {
        // The block closes this journal before the file is damaged by hand, so the complete line
        // is already on disk.
        AnalyticsJournal earlier(file);
        earlier.Append("event", "event", "Whole", {});
    }
    std::ofstream(file, std::ios::app) << R"({"service":"event","kind":"event","name":"Ha)";   // the disk filled here
    LogCapture log;
    AnalyticsJournal journal(file);
    ASSERT_TRUE(journal.Open());
    // Without the cut, this line would be glued to the torn half and both would be unreadable. The
    // half event "Ha" is lost; "Whole" before it must stay.
    journal.Append("event", "event", "Next", {});
    journal.Append("event", "event", "After", {});
    const auto lines = ReadLines(file);   // throws on a broken line
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "Whole");
    EXPECT_EQ(lines[1]["name"], "Next");
    EXPECT_EQ(lines[2]["name"], "After");
    EXPECT_EQ(log.Count("ended in a torn line"), 1);

    // Nothing but a half line: the file is cut to nothing.
    std::ofstream(file, std::ios::trunc) << R"({"service":"ev)";
    // The log capture still runs from the first half of the test, so the count below goes from 1
    // to 2.
    AnalyticsJournal fresh(file);
    fresh.Append("event", "event", "First", {});
    ASSERT_EQ(ReadLines(file).size(), 1u);
    EXPECT_EQ(log.Count("ended in a torn line"), 2);
}

TEST(AnalyticsJournalTest, AFullDiskKeepsABoundedNumberOfTheNewestEvents) {
    LogCapture log;
    // On Linux /dev/full can be opened, but writes to it fail with "no space left". With room for
    // 3 lines, five events leave 3 waiting and 2 dropped, and each of the two kinds of warning is
    // logged once.
    AnalyticsJournal journal("/dev/full", 3);
    for (int i = 0; i < 5; ++i) journal.Append("progression", "progression", "Start", {{"score", i}});
    EXPECT_EQ(journal.pendingLines(), 3u);
    EXPECT_EQ(log.Count("Analytics: cannot write"), 1);
    EXPECT_EQ(log.Count("the oldest are dropped"), 1);
}

TEST(AnalyticsJournalTest, RunsOfOneInstallShareItsIdAndNeverRepeatAnEventId) {
    TempDirectory temp;
    std::set<std::string> installs, sessions, eventIds;
    int lines = 0;
    for (int run = 0; run < 3; ++run) {
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
        AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
        // The outbox is attached in each run, but delivery is on in run 1 alone. Runs 0 and 2
        // still need it, because event numbers must go on from run to run even when nothing is
        // queued.
        journal.UseOutbox(outbox, run == 1);
        for (int i = 0; i < 4; ++i) journal.Append("event", "event", "LevelStart", {});
        // Run 0 queues nothing, run 1 queues its 4 events, and run 2 finds those 4 still in the
        // file without adding its own.
        EXPECT_EQ(outbox->pendingEvents(), run == 0 ? 0 : 4) << "queued only when delivering, and kept";
    }
    for (const auto& line : ReadLines(temp / AnalyticsJournal::FILE_NAME)) {
        installs.insert(line["install"]);
        sessions.insert(line["session"]);
        eventIds.insert(line["event_id"]);
        ++lines;
    }
    // Three runs of 4 events give 12 lines: one install id, three session ids and 12 different
    // event ids.
    EXPECT_EQ(lines, 12);
    EXPECT_EQ(installs.size(), 1u);
    EXPECT_EQ(sessions.size(), 3u);
    EXPECT_EQ(eventIds.size(), 12u);
}

TEST(AnalyticsJournalTest, AQueuedEventIsTheSameObjectAsItsLine) {
    TempDirectory temp;
    auto outbox = EventOutbox::Open({}, {});
    AnalyticsJournal journal(temp / AnalyticsJournal::FILE_NAME);
    journal.UseOutbox(outbox, true);
    journal.Append("event", "event", "AddItem", {{"ItemID", std::string("7")}});
    // Up to 10 events and 1 MiB, far more than the single event here. The comparison below covers
    // key order too, since both sides are ordered_json.
    const auto batch = outbox->Read(10, 1 << 20);
    ASSERT_EQ(batch.bodies.size(), 1u);
    EXPECT_EQ(nlohmann::ordered_json::parse(batch.bodies[0]), ReadLines(temp / AnalyticsJournal::FILE_NAME)[0]);
}

TEST(JournalEventServiceTest, InitialisesOnAWorkerAndCompletesOnTheMainThread) {
    TempDirectory temp;
    auto journal = std::make_shared<AnalyticsJournal>(temp / AnalyticsJournal::FILE_NAME);
    JournalEventService service(journal);
    std::thread::id callbackThread;
    int callbacks = 0;
    service.Init([&] {
        callbackThread = std::this_thread::get_id();
        ++callbacks;
    });
    // Holds however fast the worker is, because the service becomes ready on the main thread,
    // during Drain, and not on the worker.
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_FALSE(service.LogAppEvent("LevelStart", {}));
    // The worker hands its completion over; nothing runs it but the main thread.
    for (int i = 0; i < 2000 && MainThreadQueue::Pending() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above gives the worker about two seconds. Its completion may be queued by now, but
    // must not have run.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(service.IsInitialized());
    MainThreadQueue::Drain();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(service.ActivateApp());
    EXPECT_TRUE(service.LogAppEvent("LevelStart", {{"CurrentLevelIndex", 1}}));
    // Two lines, from ActivateApp and the second LogAppEvent. The event refused before
    // initialisation was not saved up.
    EXPECT_EQ(ReadLines(temp / AnalyticsJournal::FILE_NAME).size(), 2u);
}

TEST(JournalEventServiceTest, FinishInitDeliversTheCompletionOnceWithoutWaitingForAFrame) {
    TempDirectory temp;
    int callbacks = 0;
    {
        JournalEventService service(std::make_shared<AnalyticsJournal>(temp / AnalyticsJournal::FILE_NAME));
        service.Init([&] { ++callbacks; });
        // Runs the completion on the spot, as the app may need when no frame will come to drain
        // the queue. The Drain below must then find nothing left to call.
        service.FinishInit();
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(service.IsInitialized());
        MainThreadQueue::Drain();
        EXPECT_EQ(callbacks, 1);
        service.Init([&] { ++callbacks; });
    }
    // The service was destroyed at the end of the block, so a completion still queued here must
    // not reach it or the callback.
    MainThreadQueue::Drain();
    EXPECT_EQ(callbacks, 1) << "a second Init and a completion after the service is gone do nothing";
}

}  // namespace
