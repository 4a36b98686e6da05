// What a durable set costs on a real file: one synced commit per call.
#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <vector>

using namespace engine;

namespace fs = std::filesystem;

namespace {

// Gives each benchmark a store of its own in a fresh temp directory, so no values or file size
// carry over from one run to the next. The constructor opens the store and the destructor closes
// it and deletes the directory.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
        // mkdtemp replaces the six X's inside the string's own buffer, so pattern holds the real
        // directory name only after the call succeeds.
        if (mkdtemp(pattern.data())) _dir = pattern;
        store = PreferenceStore::Open(_dir / PreferenceStore::FILE_NAME);
    }
    ~ScratchStore() {
        // Close the store before its directory is deleted. The error_code overload keeps a failed
        // clean-up from throwing out of the destructor.
        store.reset();
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }
    std::unique_ptr<PreferenceStore> store;

private:
    fs::path _dir;
};

void BM_DurableSet(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store->IsPersistent()) state.SkipWithError("no file store in the temp directory");
    int value = 0;
    // The value grows on each call, so no set repeats what is already stored.
    for (auto _ : state) scratch.store->SetInt("ScoreMoneyKey", ++value);
}
// Waiting for the disk uses little CPU time, so the wall clock is what counts.
BENCHMARK(BM_DurableSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A thousand sets in a row over a spread of keys, as a busy economy screen might do.
void BM_BurstOf1000Sets(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store->IsPersistent()) state.SkipWithError("no file store in the temp directory");
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i) keys.push_back("Slot " + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        // The 50 keys take turns: i = 50 is back at the first, so each key is written 20 times per
        // burst.
        for (int i = 0; i < 1000; ++i) scratch.store->SetInt(keys[i % keys.size()], ++value);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BurstOf1000Sets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    ScratchStore scratch;
    scratch.store->SetInt("ScoreMoneyKey", 5);
    for (auto _ : state) benchmark::DoNotOptimize(scratch.store->GetInt("ScoreMoneyKey"));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
