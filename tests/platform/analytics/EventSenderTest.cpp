/*
 * Runs the sender against a local HTTP collector that can be told to fail, and compares the events
 * put in with those received and acknowledged. The sender takes batches from the outbox on its
 * own, posts them, and removes them when the server accepts or finally refuses them; other
 * failures are tried again after a pause. So an event may arrive twice but must not vanish, and
 * the comparisons use sets of ids. Stop ends a sender within a given time, and what it could not
 * deliver waits in the outbox file for the next one.
 */
#include "platform/analytics/EventSender.h"
#include "platform/analytics/JsonDeliveryFormat.h"
#include "support/FaultyCollector.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <thread>

using namespace engine;

namespace {

using namespace std::chrono_literals;
using Fault = FaultyCollector::Fault;

// Short pauses and timeouts so a run of faults takes a fraction of a second.
EventSender::Options QuickOptions() {
    // The total timeout of 300 ms lies below the 600 ms of the slow answers used later, so those
    // requests are given up and repeated.
    EventSender::Options options;
    options.batchEvents = 100;
    options.linger = 10ms;
    options.timeouts.connect = 200ms;
    options.timeouts.total = 300ms;
    options.firstPause = 20ms;
    options.maxPause = 200ms;
    return options;
}

// Returns the ids a collector should see, such as "test-1". They use the outbox's own numbers, so
// ids stay unique across several calls and reopened files.
std::set<std::string> AddEvents(EventOutbox& outbox, int count, const std::string& install = "test") {
    std::set<std::string> ids;
    for (int i = 0; i < count; ++i) {
        const int64_t sequence = outbox.NextSequence();
        const std::string id = fmt::format("{}-{}", install, sequence);
        outbox.Add(sequence, fmt::format(R"({{"name":"LevelStart","event_id":"{}"}})", id));
        ids.insert(id);
    }
    return ids;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    // Asks again after the loop, so a condition met just at the deadline still passes.
    return done();
}

std::unique_ptr<EventSender> SenderTo(const std::string& url, std::shared_ptr<EventOutbox> outbox,
                                      EventSender::Options options = QuickOptions()) {
    return std::make_unique<EventSender>(std::move(outbox), std::make_unique<JsonDeliveryFormat>(url), options);
}

TEST(EventSenderTest, EveryEventArrivesOnceAfterDedupeWhateverTheServerDoes) {
    struct Case {
        const char* name;
        std::vector<Fault> script;
    };
    const Case cases[] = {
        {"answers of 500", {Fault{FaultyCollector::Status(500)}, FaultyCollector::Status(500), FaultyCollector::Status(502)}},
        {"429 and 503 with Retry-After", {FaultyCollector::Status(429, "0"), FaultyCollector::Status(503, "0")}},
        {"timeouts", {FaultyCollector::Slow(600ms), FaultyCollector::Slow(600ms)}},
        {"dropped connections", {FaultyCollector::Drop(), FaultyCollector::Drop(), FaultyCollector::Drop()}},
        {"everything at once",
         {FaultyCollector::Drop(), FaultyCollector::Status(500), FaultyCollector::Slow(600ms),
          FaultyCollector::Status(429, "0"), FaultyCollector::Drop()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory temp;
        FaultyCollector collector(c.script);
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
        // 350 events in batches of 100 take four requests when nothing fails. More than four
        // therefore proves that some were repeated.
        const auto sent = AddEvents(*outbox, 350);
        auto sender = SenderTo(collector.Url(), outbox);
        EXPECT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
        // Stops the sender first, so that no request is under way while the collector's records
        // are compared.
        sender.reset();
        // A timed-out batch can reach the collector and still be sent again. Sets hide such
        // repeats, while a lost or invented id would show.
        EXPECT_EQ(collector.ReceivedIds(), sent) << "nothing lost, nothing unknown";
        EXPECT_EQ(collector.AcknowledgedIds(), sent) << "removed only once acknowledged";
        EXPECT_GT(collector.Requests().size(), 4u) << "the faults were met";
        for (const auto& request : collector.Requests()) EXPECT_EQ(request.contentEncoding, "gzip");
    }
}

TEST(EventSenderTest, RetryAfterIsHonouredInSecondsAndAsADate) {
    for (const std::string& retryAfter : {std::string("1"), std::string("Thu, 01 Jan 1970 00:00:00 GMT")}) {
        SCOPED_TRACE(retryAfter);
        TempDirectory temp;
        // One fault, so the second request is accepted and the time between the two is the pause
        // the sender chose.
        FaultyCollector collector({FaultyCollector::Status(429, retryAfter)});
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
        AddEvents(*outbox, 10);
        auto sender = SenderTo(collector.Url(), outbox);
        ASSERT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
        const auto requests = collector.Requests();
        ASSERT_GE(requests.size(), 2u);
        // The limits leave room for timing: 950 ms for a wait of one second, and 900 ms for a
        // retry that should follow almost at once.
        const auto gap = requests[1].at - requests[0].at;
        // A date in the past means now; "1" means a second, not the 20 ms back-off.
        if (retryAfter == "1") EXPECT_GE(gap, 950ms);
        else EXPECT_LT(gap, 900ms);
    }
}

TEST(EventSenderTest, ABatchRefusedWithA4xxIsSetAsideAndTheRestStillGoes) {
    TempDirectory temp;
    // Unlike 429, which asks for a later retry, 400 is taken as final: the same batch would be
    // refused again and hold up the rest.
    FaultyCollector collector({FaultyCollector::Status(400, {}, "bad batch")});
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    const auto sent = AddEvents(*outbox, 250);
    LogCapture log;
    auto sender = SenderTo(collector.Url(), outbox);
    ASSERT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
    sender.reset();
    const auto requests = collector.Requests();
    // 250 events make batches of 100, 100 and 50. The first is refused and set aside, and the
    // other two give the 150 acknowledged ids.
    ASSERT_EQ(requests.size(), 3u) << "the refused batch is not retried";
    EXPECT_EQ(requests[0].eventIds.size(), 100u);
    EXPECT_EQ(collector.AcknowledgedIds().size(), 150u);
    EXPECT_EQ(outbox->setAsideBatches(), 1);
    EXPECT_EQ(log.Count("the server refused 100 events for good (HTTP 400 bad batch)"), 1);
}

TEST(EventSenderTest, AServerDownForAWholeRunLosesNothingAndTheNextRunDeliversIt) {
    TempDirectory temp;
    std::set<std::string> sent;
    std::string downUrl;
    {
        // Lives just long enough to supply a URL. Once it is destroyed nothing listens on its
        // port, and connections fail.
        FaultyCollector gone;  // a port that was just free
        downUrl = gone.Url();
    }
    {
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
        sent = AddEvents(*outbox, 120);
        auto sender = SenderTo(downUrl, outbox);
        // Time for several failed attempts, as the pauses start at 20 ms and are capped at 200 ms.
        std::this_thread::sleep_for(300ms);
        const auto before = std::chrono::steady_clock::now();
        sender->Stop(EventSender::QUIT_GRACE);
        // Stop may use its whole grace on a dead server but must not wait for the retries to
        // succeed. The extra 500 ms allows for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - before, EventSender::QUIT_GRACE + 500ms);
        EXPECT_EQ(sender->stats().deliveredEvents, 0);
        EXPECT_EQ(outbox->pendingEvents(), 120);
    }
    FaultyCollector collector;
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    // The reopened outbox goes on counting, so these five ids differ from the 120 of the first run
    // and all 125 must arrive.
    const auto more = AddEvents(*outbox, 5);
    sent.insert(more.begin(), more.end());
    auto sender = SenderTo(collector.Url(), outbox);
    ASSERT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
    EXPECT_EQ(collector.ReceivedIds(), sent);
}

TEST(EventSenderTest, QuitDeliversWhatIsDueAtOnceAndLeavesASlowServersBatchForNextRun) {
    TempDirectory temp;
    EventSender::Options patient = QuickOptions();
    patient.linger = 60s;  // only the quit makes these due
    // Longer than the slow answer, so that in the second half the grace ends the request and not
    // the timeout.
    patient.timeouts.total = 10s;
    {
        FaultyCollector collector;
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
        const auto sent = AddEvents(*outbox, 30);
        auto sender = SenderTo(collector.Url(), outbox, patient);
        // 30 events do not fill a batch of 100 and the linger is a minute, so without Stop nothing
        // would be sent yet.
        sender->Stop(EventSender::QUIT_GRACE);
        EXPECT_EQ(collector.AcknowledgedIds(), sent);
    }
    // The first request is answered after 2.5 s, well past the 300 ms grace given below; the next
    // one is answered normally.
    FaultyCollector slow({FaultyCollector::Slow(2500ms)});
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    const auto sent = AddEvents(*outbox, 30);
    auto sender = SenderTo(slow.Url(), outbox, patient);
    const auto before = std::chrono::steady_clock::now();
    sender->Stop(300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 800ms) << "the request in flight is cut at the grace";
    EXPECT_EQ(outbox->pendingEvents(), 30) << "unacknowledged events stay for the next run";
    // The collector may note the request after the sender has given up on it. Waiting here makes
    // sure it is counted before the second one.
    EXPECT_TRUE(WaitFor([&] { return slow.Requests().size() == 1; }, 5s));
    sender = SenderTo(slow.Url(), outbox, patient);
    sender->Stop(EventSender::QUIT_GRACE);
    // The same 30 events twice: the collector had the first batch in full, but the sender never
    // saw its answer and had to keep the events.
    EXPECT_EQ(slow.ReceivedCount(), 60) << "sent twice";
    EXPECT_EQ(slow.ReceivedIds(), sent) << "and stored once after dedupe";
}

TEST(EventSenderTest, DroppedEventsAreCountedInTheNextBatchOnce) {
    TempDirectory temp;
    FaultyCollector collector;
    // Room for 10 events: adding 25 drops the oldest 15 before a sender exists.
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {10, 1 << 20});
    AddEvents(*outbox, 25);
    EXPECT_EQ(outbox->dropped(), 15);
    auto sender = SenderTo(collector.Url(), outbox);
    ASSERT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
    // Added after the first batch is acknowledged, so these three travel in a second one, which
    // must report 0 dropped and not 15 again.
    AddEvents(*outbox, 3);
    ASSERT_TRUE(WaitFor([&] { return outbox->pendingEvents() == 0; }));
    sender.reset();
    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].eventIds.size(), 10u);
    EXPECT_EQ(requests[0].dropped, 15);
    EXPECT_EQ(requests[1].dropped, 0);
    EXPECT_EQ(outbox->dropped(), 0);
}

}  // namespace
