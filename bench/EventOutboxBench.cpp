// What one analytics event costs the frame that sends it when delivery is
// on: numbered, stored in the SQLite outbox (WAL) and appended to
// analytics.jsonl, on real files. Run with --benchmark_repetitions=9 for medians.
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/EventOutbox.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

using namespace engine;

namespace fs = std::filesystem;

namespace {

const EventParameters LEVEL_START{{"CurrentLevelIndex", 12}, {"CoinsScore", 4350}, {"CurrentGameConfiVer", 1}};

fs::path NewDirectory() {
    std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

void BM_OutboxAdd(benchmark::State& state) {
    const fs::path dir = NewDirectory();
    if (dir.empty()) return state.SkipWithError("no temp directory");
    {
        auto outbox = EventOutbox::Open(dir / EventOutbox::FILE_NAME, {});
        if (!outbox->persistent()) state.SkipWithError("no outbox file");
        const std::string body = R"({"service":"event","kind":"event","name":"LevelStart","parameters":[{"key":)"
                                 R"("CurrentLevelIndex","type":"integer","value":12}],"time":"2026-12-23T19:57:16.)"
                                 R"(375Z","install":"3184d95370caa428","session":"b6fb2dbd99a7b817","event_id":)"
                                 R"("3184d95370caa428-1"})";
        for (auto _ : state) outbox->Add(outbox->NextSequence(), body);
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_OutboxAdd)->Unit(benchmark::kMicrosecond);

// The whole main-thread cost of a game event with delivery on: the line and its outbox row.
void BM_JournalAppendDelivering(benchmark::State& state) {
    const fs::path dir = NewDirectory();
    if (dir.empty()) return state.SkipWithError("no temp directory");
    {
        auto outbox = EventOutbox::Open(dir / EventOutbox::FILE_NAME, {});
        AnalyticsJournal journal(dir / AnalyticsJournal::FILE_NAME);
        journal.UseOutbox(outbox, true);
        if (!journal.Open()) state.SkipWithError("cannot open the journal");
        for (auto _ : state) journal.Append("event", "event", "LevelStart", LEVEL_START);
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_JournalAppendDelivering)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
