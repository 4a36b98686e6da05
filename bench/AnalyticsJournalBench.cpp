// What one analytics event costs the frame that sends it: a JSON line
// appended to analytics.jsonl on a real file.
#include "platform/analytics/AnalyticsJournal.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

using namespace engine;

namespace fs = std::filesystem;

namespace {

void BM_AppendLevelStart(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return state.SkipWithError("no temp directory");
    {
        // The inner block destroys the journal before its directory is removed.
        AnalyticsJournal journal(fs::path(pattern) / AnalyticsJournal::FILE_NAME);
        if (!journal.Open()) state.SkipWithError("cannot open the journal");
        // Built once outside the loop, so the timing covers the append and not the making of the
        // parameters.
        const EventParameters parameters{{"CurrentLevelIndex", 12}, {"CoinsScore", 4350}, {"CurrentGameConfiVer", 1}};
        for (auto _ : state) journal.Append("event", "event", "LevelStart", parameters);
        // A line still pending did not reach the file, and its append would have been timed
        // without the write, so such a run is reported as an error.
        if (journal.pendingLines() != 0) state.SkipWithError("lines were left unwritten");
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}
BENCHMARK(BM_AppendLevelStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
