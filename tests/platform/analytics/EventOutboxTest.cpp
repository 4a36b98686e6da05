/*
 * Tests the queue that holds events between the journal and the sender. An event gets its number
 * from NextSequence and goes in with Add; Read hands out the oldest without removing them, and
 * Acknowledge or SetAside takes a batch out. The tests close and reopen the file, exceed the
 * limits and make storage fail, then check which numbers are left and in what order. Tests that
 * compare exact numbers depend on a new file starting at 1.
 */
#include "platform/analytics/EventOutbox.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <csignal>
#include <sys/resource.h>

using namespace engine;

namespace {

// The padding gives bodies a nearly equal size: 67 bytes for a one-digit number and 68 for two
// digits. The byte limits below are built on that.
std::string Body(int64_t sequence) { return fmt::format(R"({{"event_id":"i-{}","pad":"{}"}})", sequence, std::string(40, 'x')); }

// Takes a number and adds its event straight away, so the returned list is also the order in the
// queue.
std::vector<int64_t> AddSome(EventOutbox& outbox, int count) {
    std::vector<int64_t> sequences;
    for (int i = 0; i < count; ++i) {
        sequences.push_back(outbox.NextSequence());
        outbox.Add(sequences.back(), Body(sequences.back()));
    }
    return sequences;
}

TEST(EventOutboxTest, WhatIsNotAcknowledgedSurvivesAReopenAndNumbersNeverRepeat) {
    TempDirectory temp;
    const auto file = temp / EventOutbox::FILE_NAME;
    std::vector<int64_t> first;
    {
        auto outbox = EventOutbox::Open(file, {});
        ASSERT_TRUE(outbox->persistent());
        first = AddSome(*outbox, 30);
        EXPECT_EQ(first.front(), 1);
        auto batch = outbox->Read(10, 1 << 20);
        ASSERT_EQ(batch.sequences, std::vector<int64_t>(first.begin(), first.begin() + 10));
        // Removes the 10 events of this batch. Reading alone removes nothing, which is why 20 are
        // left after the reopen.
        outbox->Acknowledge(batch);
        // Dropped without a goodbye, as a kill would: the next batch was read but never acknowledged.
        EXPECT_EQ(outbox->Read(10, 1 << 20).sequences.front(), first[10]);
    }
    auto outbox = EventOutbox::Open(file, {});
    EXPECT_EQ(outbox->pendingEvents(), 20);
    const auto batch = outbox->Read(100, 1 << 20);
    EXPECT_EQ(batch.sequences, std::vector<int64_t>(first.begin() + 10, first.end()));
    EXPECT_EQ(batch.bodies.front(), Body(first[10]));
    const int64_t next = outbox->NextSequence();
    // Greater, not equal to the next number: gaps are allowed, repeats are not, because event ids
    // are built from these numbers.
    EXPECT_GT(next, first.back()) << "a reopened outbox continues past every number handed out";
}

TEST(EventOutboxTest, BeyondItsBoundsTheOldestGoAndAreCounted) {
    struct Case {
        const char* name;
        EventOutbox::Limits limits;
        int added;
        int64_t kept;
    };
    // The byte limit below is 5 * 67 + 33 = 368. Of 12 events the newest five take 338 bytes, and
    // a sixth would make 405, so five stay and seven are dropped.
    const int64_t bodyBytes = static_cast<int64_t>(Body(1).size());
    const Case cases[] = {
        {"by count", {20, 1 << 20}, 50, 20},
        {"by bytes", {1000, bodyBytes * 5 + bodyBytes / 2}, 12, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory temp;
        auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, c.limits);
        const auto sequences = AddSome(*outbox, c.added);
        EXPECT_EQ(outbox->pendingEvents(), c.kept);
        EXPECT_EQ(outbox->dropped(), c.added - c.kept);
        const auto batch = outbox->Read(1000, 1 << 20);
        EXPECT_EQ(batch.sequences, std::vector<int64_t>(sequences.end() - c.kept, sequences.end())) << "the newest stay";
        // The batch carries the number of lost events, so the receiver can learn of the gap.
        // Acknowledging it then resets the counter.
        EXPECT_EQ(batch.dropped, c.added - c.kept);
        outbox->Acknowledge(batch);
        EXPECT_EQ(outbox->dropped(), 0) << "the count went out with the batch";
    }
}

TEST(EventOutboxTest, ABatchIsBoundedByBytesButNeverEmpty) {
    TempDirectory temp;
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    AddSome(*outbox, 10);
    const size_t one = Body(1).size();
    // The limit is 3 * 67 + 1 = 202 bytes: three bodies take 201, and a fourth would not fit.
    EXPECT_EQ(outbox->Read(100, one * 3 + 1).sequences.size(), 3u);
    // One byte is less than any body, yet one event comes out. An empty batch would leave a large
    // event blocking the queue for good.
    EXPECT_EQ(outbox->Read(100, 1).sequences.size(), 1u);
}

TEST(EventOutboxTest, ASetAsideBatchLeavesTheQueueAndIsKeptWithItsReason) {
    TempDirectory temp;
    auto outbox = EventOutbox::Open(temp / EventOutbox::FILE_NAME, {});
    AddSome(*outbox, 5);
    // Takes out events 1 to 3, which count as one batch set aside. Without this, a batch the
    // server refuses would stand in front of 4 and 5.
    outbox->SetAside(outbox->Read(3, 1 << 20), "HTTP 400 bad batch");
    EXPECT_EQ(outbox->pendingEvents(), 2);
    EXPECT_EQ(outbox->setAsideBatches(), 1);
    EXPECT_EQ(outbox->Read(10, 1 << 20).sequences, (std::vector<int64_t>{4, 5}));
}

TEST(EventOutboxTest, AnUnopenableFileGivesAMemoryOutboxWithClockNumbersAndOneWarning) {
    TempDirectory temp;
    const auto file = temp / EventOutbox::FILE_NAME;
    std::filesystem::create_directory(file);  // in the way, even for root
    LogCapture log;
    auto outbox = EventOutbox::Open(file, {});
    EXPECT_FALSE(outbox->persistent());
    // Without a file there is no record of numbers already used, so counting from 1 again would
    // repeat old ids.
    const auto sequences = AddSome(*outbox, 3);
    EXPECT_EQ(outbox->pendingEvents(), 3);
    // Numbers from a memory outbox must not meet those of an earlier or later run.
    EXPECT_GT(sequences.front(), int64_t{1'000'000'000'000'000});
    EXPECT_EQ(log.Count("Analytics outbox: cannot open"), 1);
}

TEST(EventOutboxTest, AFullDiskKeepsEventsInMemoryInOrderUntilTheyCanBeStored) {
    TempDirectory temp;
    const auto file = temp / EventOutbox::FILE_NAME;
    auto outbox = EventOutbox::Open(file, {});
    auto stored = AddSome(*outbox, 3);
    // No file of this process may grow now: SQLite's writes fail as on a full disk.
    LogCapture log;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the outbox can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // Lowers the soft limit and leaves the hard one, so the process may raise it again without
    // special rights.
    tight.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto waiting = AddSome(*outbox, 200);
    // Put back before the checks, because the limit holds for the whole process and would hit
    // other files as well.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(outbox->pendingEvents(), 203);
    EXPECT_EQ(log.Count("Analytics outbox: cannot"), 1) << "one warning per run";
    stored.insert(stored.end(), waiting.begin(), waiting.end());
    // The 3 stored events come first and the 200 that waited follow, as if the disk had never been
    // full.
    EXPECT_EQ(outbox->Read(1000, 1 << 20).sequences, stored) << "stored in order once the disk has room";
    // A second outbox on the same file sees all 203, so they are on disk by now and not just in
    // the first one's memory.
    EXPECT_EQ(EventOutbox::Open(file, {})->pendingEvents(), 203);
}

}  // namespace
