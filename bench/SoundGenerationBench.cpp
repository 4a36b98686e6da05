// What the sound service makes at start-up in a windowed run: the seven
// effects and the sixteen-second music loop.
#include "core/sound/EffectSounds.h"
#include "core/sound/MusicLoop.h"

#include <benchmark/benchmark.h>

using namespace splashrun;

static void AllEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (SoundCue cue : ALL_SOUND_CUES) benchmark::DoNotOptimize(EffectSounds::Make(cue).samples.data());
    }
}
BENCHMARK(AllEffects)->Unit(benchmark::kMillisecond);

static void Music(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MusicLoop::Make().samples.data());
}
BENCHMARK(Music)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
