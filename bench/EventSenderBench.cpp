// Sender throughput into a ClickHouse server and the bytes each event costs
// on the wire: fills an outbox with game-shaped events, then times the
// sender (the game's own settings) until the server has acknowledged them all.
// Usage: EventSenderBench CLICKHOUSE_URL [EVENTS [ANALYTICS_JSONL...]] (the
// table from tools/analytics/clickhouse-schema.sql must exist). With journal
// files, their lines are sent as they are, round and round, for bytes per
// event as real play makes them.
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/ClickHouseDeliveryFormat.h"
#include "platform/analytics/EventSender.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <thread>

using namespace engine;

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CLICKHOUSE_URL [EVENTS [ANALYTICS_JSONL...]]\n", argv[0]);
        return 2;
    }
    const std::string url = argv[1];
    const int events = argc > 2 ? std::atoi(argv[2]) : 100000;
    std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path dir(pattern);
    auto outbox = EventOutbox::Open(dir / EventOutbox::FILE_NAME, {events + 1, 1ll << 34});
    std::vector<std::string> lines;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i]);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (!lines.empty()) {
        for (int i = 0; i < events; ++i) outbox->Add(outbox->NextSequence(), lines[static_cast<size_t>(i) % lines.size()]);
    } else {
        AnalyticsJournal journal(dir / AnalyticsJournal::FILE_NAME);
        journal.UseOutbox(outbox, true);
        for (int i = 0; i < events; ++i) {
            if (i % 3 == 2)
                journal.Append("progression", "progression", "Complete",
                               {{"progression01", std::string("Level - ") + std::to_string(i % 40 + 1)},
                                {"progression02", std::string("GameConfiVer - 1")},
                                {"score", i * 7 % 5000}});
            else
                journal.Append("event", "event", i % 3 ? "LevelComplete" : "LevelStart",
                               {{"CurrentLevelIndex", i % 40 + 1}, {"CoinsScore", i * 7 % 5000}, {"CurrentGameConfiVer", 1}});
        }
    }
    const auto start = std::chrono::steady_clock::now();
    EventSender sender(outbox, std::make_unique<ClickHouseDeliveryFormat>(url, "splashrun.events"), {});
    while (outbox->pendingEvents() > 0 && std::chrono::steady_clock::now() - start < std::chrono::minutes(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sender.Stop(EventSender::QUIT_GRACE);
    const EventSender::Stats stats = sender.stats();
    std::printf("%lld events in %lld batches in %.2f s: %.0f events/s into ClickHouse; %.1f bytes per event on the "
                "wire (gzip), %lld failed requests\n",
                static_cast<long long>(stats.deliveredEvents), static_cast<long long>(stats.deliveredBatches), seconds,
                static_cast<double>(stats.deliveredEvents) / seconds,
                static_cast<double>(stats.wireBytes) / static_cast<double>(std::max<int64_t>(1, stats.deliveredEvents)),
                static_cast<long long>(stats.failedRequests));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return stats.deliveredEvents == events ? 0 : 1;
}
