/*
 * Runs the real game against a local collector and compares the event ids in the game's own
 * journal with those the collector received. One test kills the game while a batch is unanswered
 * and lets a second run on the same data directory finish the delivery; the other blocks the
 * outbox file and expects play and delivery to go on.
 */
#include "support/FaultyCollector.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>


namespace {

using namespace std::chrono_literals;

// Parsing runs without exceptions, so a line that is not valid JSON, such as one cut short by the
// kill, yields no object and is skipped. The set holds each id once.
std::set<std::string> JournalIds(const std::filesystem::path& file) {
    std::set<std::string> ids;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) ids.insert(event["event_id"].get<std::string>());
    }
    return ids;
}

TEST(AnalyticsDeliveryAppTest, AGameKilledMidSendDeliversEveryEventOnceByTheNextRun) {
    TempDirectory temp;
    const std::string data = (temp / "data").string();
    FaultyCollector collector({FaultyCollector::Slow(3s)});
    const std::string endpoint = collector.Url();
    // The game is spawned directly because the test needs its pid while it runs, and the huge
    // --seconds keeps it from ending by itself. The array borrows the characters of `data` and
    // `endpoint`, so both must outlive the spawn.
    const char* argv[] = {SPLASHRUN_BINARY, "--headless", "--autoplay", "--seconds", "100000", "--data-dir",
                          data.c_str(), "--log-level", "off", "--analytics-endpoint", endpoint.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, SPLASHRUN_BINARY, &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (collector.Requests().empty() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(100ms);  // more events behind the batch in flight
    // SIGKILL cannot be caught, so the game gets no chance to flush or save. Waiting for the
    // process ensures it is gone before the next run opens the same data directory.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_EQ(collector.Requests().size(), 1u) << "killed while its first batch waited for an answer";

    const GameRun next = RunGame("--headless --autoplay --levels 1 --log-level warning --data-dir " + data +
                                 " --analytics-endpoint " + endpoint);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const auto written = JournalIds(temp / "data" / "analytics.jsonl");
    EXPECT_GT(written.size(), 5u);
    EXPECT_EQ(collector.ReceivedIds(), written) << "every event of both runs, and nothing else";
    EXPECT_EQ(collector.AcknowledgedIds(), written);
    // The sets above ignore repeats, but this count includes them. If 20 events were written and a
    // cut batch of 5 was sent again, it would be 25, which shows that the batch really was
    // interrupted.
    EXPECT_GT(collector.ReceivedCount(), static_cast<int64_t>(written.size())) << "the cut batch came twice";
}

TEST(AnalyticsDeliveryAppTest, AnUnwritableOutboxLetsTheGamePlayOnWithOneWarning) {
    TempDirectory temp;
    const auto data = temp / "data";
    std::filesystem::create_directories(data / "analytics-outbox.sqlite3");  // in the way of the file
    FaultyCollector collector;
    const GameRun run = RunGame("--headless --autoplay --levels 2 --log-level warning --data-dir " + data.string() +
                                " --analytics-endpoint " + collector.Url());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("level=2 outcome=win"), std::string::npos) << run.output;
    size_t warnings = 0;
    // Searching on from one character past each hit moves beyond it; npos ends the loop.
    for (size_t at = run.output.find("Analytics outbox: "); at != std::string::npos;
         at = run.output.find("Analytics outbox: ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << run.output;
    // Kept in memory for the run, so they still went out before the quit.
    EXPECT_EQ(collector.ReceivedIds(), JournalIds(data / "analytics.jsonl"));
}

}  // namespace
