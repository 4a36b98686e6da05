// What a won level costs the store: the writes of a win and of its continue,
// as separate synced sets (as they used to be) against one transaction each
// (as they are now). Same keys and values; only the commits differ.
#include "core/StorageManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

using namespace engine;
using namespace splashrun;

namespace fs = std::filesystem;

namespace {

// Puts a fresh store in a temp directory behind the static Preferences calls for as long as the
// object lives. WinWrites and ContinueWrites then reach it without being handed a store, and the
// two benchmarks run the same pair of them with and without batches around the calls.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        store = PreferenceStore::Open(_dir / PreferenceStore::FILE_NAME);
        Preferences::Use(store.get());
    }
    ~ScratchStore() {
        // Order matters: detach Preferences first so it isn't left with a pointer to a destroyed
        // store, then close the store, then delete its directory.
        Preferences::Use(nullptr);
        store.reset();
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }
    std::unique_ptr<PreferenceStore> store;

private:
    fs::path _dir;
};

// Four sets that record the win without touching the money itself: the wallet before the win and
// the coins earned are kept as a pending pair.
void WinWrites(int level, int wallet, int coins) {
    Preferences::SetInt(StorageManager::PENDING_WALLET_KEY, wallet);
    Preferences::SetInt(StorageManager::PENDING_COINS_KEY, coins);
    Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, level + 1);
    Preferences::SetInt(StorageManager::LEVEL_INDEX_SORT_KEY, level + 1);
}

void ContinueWrites(int wallet, int coins) {
    // The total is written outright, not added to the stored value, so doing it twice gives the
    // same result: 0 + 110 is 110 either way. The pending pair is deleted only after this.
    Preferences::SetInt(StorageManager::SCORE_MONEY_KEY, wallet + coins);
    Preferences::DeleteKey(StorageManager::PENDING_COINS_KEY);
    Preferences::DeleteKey(StorageManager::PENDING_WALLET_KEY);
}

void BM_WinAsSeparateSets(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store) return state.SkipWithError("no file store in the temp directory");
    int level = 0, wallet = 0;
    for (auto _ : state) {
        WinWrites(level, wallet, 110);
        ContinueWrites(wallet, 110);
        // Carries the result into the next round, so the values keep changing: the wallet goes 0,
        // 110, 220 while the level goes 0, 1, 2.
        ++level, wallet += 110;
    }
}
// Disk timings vary from run to run, so the benchmark is repeated 15 times and only the aggregates
// are printed.
BENCHMARK(BM_WinAsSeparateSets)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

void BM_WinAsTransactions(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store) return state.SkipWithError("no file store in the temp directory");
    int level = 0, wallet = 0;
    for (auto _ : state) {
        {
            // The braces set how long each batch lives. The win's four writes end with the first
            // scope, before the continue's three begin, making two transactions per round where
            // the other benchmark makes seven separate writes.
            Preferences::Batch win;
            WinWrites(level, wallet, 110);
        }
        {
            Preferences::Batch bank;
            ContinueWrites(wallet, 110);
        }
        ++level, wallet += 110;
    }
}
BENCHMARK(BM_WinAsTransactions)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
