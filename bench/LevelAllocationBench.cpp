// Heap allocations per frame while the bot plays the busiest level headless,
// as the game runs with --headless --autoplay: every operator new counted.
// Frames in which the scene's content changed (the level being built, a coin
// dropped), and the frame after each (where new components have their first
// frame and new bodies enter the physics world), are counted apart from the
// steady ones.
#include "AllocationCounter.h"
#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "gameplay/AutoplayBot.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/render/ScreenOutput.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace splashrun;

namespace {

constexpr int BUSIEST_LEVEL_INDEX = 11;  // Level12: the most enemies, barrels and road pieces
// The cap is 3600 frames, one minute of game time at FRAME_SECONDS, for a run in which the bot
// reports no outcome.
constexpr int MAX_FRAMES = 60 * 60;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// Plays the level once per iteration and reads the global allocation counter before and after each
// frame. Every frame goes into one of two groups, steady or changed, and the totals become the
// benchmark's counters. Loading the scene and tearing it down fall outside the counted spans,
// though they are part of the benchmark's time.
void BM_BusiestLevelAllocations(benchmark::State& state) {
    Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    long long steadyFrames = 0, steadyAllocations = 0, steadyWorst = 0, steadyAllocating = 0, changedFrames = 0,
              changedAllocations = 0;
    for (auto _ : state) {
        Engine run;
        // The level and config variant are stored before the scene loads, so they are in place
        // when its components start.
        Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, BUSIEST_LEVEL_INDEX);
        Preferences::SetInt("GameConfigVariant", 0);
        Random::InitState(1);
        Input::SetSource(std::make_unique<AutoplayBot>());
        std::string error;
        ScreenOutputOptions headless;
        headless.headless = true;
        auto output = ScreenOutput::Open(headless, error);
        {
            Scene scene;
            if (!SceneLoader::LoadSceneAsset(scene, "Game")) {
                state.SkipWithError("the game scene did not load");
                break;
            }
            MainLoop loop(scene);
            // Input owns the bot; this is a borrowed pointer, used to see when the bot has
            // reported an outcome and the run can end.
            const auto* bot = dynamic_cast<const AutoplayBot*>(Input::source());
            // Starts true so that the very first frame is not taken for a steady one.
            bool changedLastFrame = true;
            for (int frame = 0; frame < MAX_FRAMES && bot->reportedOutcomes() == 0; ++frame) {
                const uint64_t contentBefore = scene.contentVersion();
                // The counter is shared by the whole process, so allocations that other threads
                // make during the frame are included as well.
                const long long before = allocations.load(std::memory_order_relaxed);
                loop.RunFrame(FRAME_SECONDS);
                output->EndFrame(Time::SecondsExact());
                const long long made = allocations.load(std::memory_order_relaxed) - before;
                const bool changed = scene.contentVersion() != contentBefore;
                // A steady frame needs an unchanged scene both in this frame and in the one
                // before. If content changes in frame 10 alone, frames 10 and 11 count as changed
                // and 12 is steady again.
                const bool steady = !changed && !changedLastFrame;
                changedLastFrame = changed;
                if (steady) {
                    ++steadyFrames;
                    steadyAllocations += made;
                    steadyWorst = std::max(steadyWorst, made);
                    // Separates a few heavy frames from a small cost in many: the average alone
                    // would not tell them apart.
                    if (made > 0) ++steadyAllocating;
                } else {
                    ++changedFrames;
                    changedAllocations += made;
                }
            }
            scene.Quit();
        }
        PrefabLibrary::Clear();
        output.reset();
    }
    // With no frames in a group the average is reported as 0 instead of dividing by zero.
    auto perFrame = [](long long total, long long frames) { return frames ? static_cast<double>(total) / frames : 0.0; };
    state.counters["allocs_per_frame"] = perFrame(steadyAllocations + changedAllocations, steadyFrames + changedFrames);
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] = perFrame(steadyAllocations, steadyFrames);
    state.counters["worst_steady_frame"] = static_cast<double>(steadyWorst);
    state.counters["steady_frames_allocating"] = static_cast<double>(steadyAllocating);
    state.counters["content_frames"] = static_cast<double>(changedFrames);
    state.counters["allocs_per_content_frame"] = perFrame(changedAllocations, changedFrames);
}
// One iteration is one whole playthrough, so the frame counts below describe a single run of the
// level.
BENCHMARK(BM_BusiestLevelAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
