// Tween stage cost per tween per frame, against tweeny driving the same values, and the
// cost of creating and killing tweens. Every allocation is counted through operator new.
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <cstdint>  // tweeny's headers need it first on g++ 12
#include <tweeny/tweeny.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Counts every allocation through the operators below, whoever makes it, so benchmarks read it
// before and after their loop and use the difference. The increments are not synchronised, so the
// count is meant for one thread.
std::size_t g_allocations = 0;
}  // namespace

// These replace the global pair, so malloc and free do match here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

using namespace engine;

// A request for zero bytes must still yield a non-null pointer, while malloc(0) may return null;
// hence the minimum of 1.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, which does the counting, so an array allocation counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    ++g_allocations;
    std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 40
    // bytes at alignment 32 becomes (40 + 31) / 32 * 32 = 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
// Memory from both malloc and aligned_alloc is released with free, so all the delete forms can be
// the same. They must be replaced together with the new forms, or a block could reach a
// deallocator that doesn't match.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// The same step in seconds for the engine's tweens and in milliseconds for tweeny; change both
// together or the comparison no longer holds.
constexpr float FRAME = 0.016f;
constexpr int FRAME_MS = 16;
constexpr int TWEENY_SPAN_MS = 60000;  // tweeny durations are 16-bit milliseconds
// 3000 steps of 16 ms make 48,000 ms, short of the 60,000 ms span.
constexpr int TWEENY_REWIND_FRAMES = 3000;  // rewound before reaching its end, so it keeps interpolating

// per_tween: seconds per tween per iteration (a frame, or a create-and-kill cycle);
// allocs_per_iter: operator new calls per iteration once running.
void Report(benchmark::State& state, std::size_t allocations) {
    auto count = static_cast<double>(state.range(0));
    // The rate is count times iterations over elapsed time, and kInvert turns it into time per
    // tween: 10,000 tweens in a 1 ms frame come out as 100 ns.
    state.counters["per_tween"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_TweenFloat(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        // The lambdas keep this pointer, so values is given its full size beforehand and must not
        // grow while the tweens run.
        float* v = &values[i];
        tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + i, TWEENY_SPAN_MS / 1000.0f)
            .WithEase(Ease::Linear)
            .WithLoops(-1);
    }
    // One frame runs before the count is read, so the allocations of a first frame are not charged
    // to the steady state.
    tweens.Advance(FRAME, FRAME);
    std::size_t before = g_allocations;
    for (auto _ : state) {
        tweens.Advance(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, g_allocations - before);
}

// Tweeny's 16-bit milliseconds end a tween mid-run; rewind them, untimed, every so often.
template <class Tweens>
void RewindWhenDue(benchmark::State& state, Tweens& tweens, int& frame) {
    // Called before each step, so a tween takes at most 3000 steps between rewinds.
    if (++frame < TWEENY_REWIND_FRAMES) return;
    // Pausing stops the clock but not the allocation counter, so whatever a rewind allocates is
    // still counted.
    state.PauseTiming();
    for (auto& t : tweens) t.seek(0.0f, true);
    frame = 0;
    state.ResumeTiming();
}

void BM_TweenyFloat(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    // Reserving up front avoids moving the tweens as the vector grows.
    tweens.reserve(count);
    for (int i = 0; i < count; ++i)
        tweens.push_back(tweeny::from(0.0f).to(100.0f + i).during(TWEENY_SPAN_MS).via(tweeny::easing::linear));
    std::size_t before = g_allocations;
    int frame = 0;
    for (auto _ : state) {
        RewindWhenDue(state, tweens, frame);
        for (int i = 0; i < count; ++i) values[i] = tweens[i].step(FRAME_MS);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, g_allocations - before);
}

void BM_TweenPosition(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    std::vector<Transform*> targets;
    for (int i = 0; i < count; ++i) targets.push_back(&scene.CreateObject("t").transform());
    // The moves are started on this scene's transforms, and it is this scene's manager that the
    // loop advances by hand; no MainLoop is involved.
    TweenManager& tweens = Tweens::Of(scene);
    for (int i = 0; i < count; ++i)
        Tweens::Move(*targets[i], glm::vec3(i, 1.0f, 2.0f), TWEENY_SPAN_MS / 1000.0f).WithEase(Ease::Linear).WithLoops(-1);
    tweens.Advance(FRAME, FRAME);
    std::size_t before = g_allocations;
    for (auto _ : state) tweens.Advance(FRAME, FRAME);
    Report(state, g_allocations - before);
}

void BM_TweenyPosition(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    std::vector<Transform*> targets;
    std::vector<tweeny::tween<float, float, float>> tweens;
    tweens.reserve(count);
    for (int i = 0; i < count; ++i) {
        targets.push_back(&scene.CreateObject("t").transform());
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                             .to(static_cast<float>(i), 1.0f, 2.0f)
                             .during(TWEENY_SPAN_MS)
                             .via(tweeny::easing::linear));
    }
    std::size_t before = g_allocations;
    int frame = 0;
    for (auto _ : state) {
        RewindWhenDue(state, tweens, frame);
        for (int i = 0; i < count; ++i) {
            const auto& v = tweens[i].step(FRAME_MS);
            // Tweeny only computes the numbers. Writing them to the transform is part of the timed
            // work, so both position benchmarks end with moved objects.
            targets[i]->SetPosition(glm::vec3(std::get<0>(v), std::get<1>(v), std::get<2>(v)));
        }
    }
    Report(state, g_allocations - before);
}

void BM_TweenCreateKill(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    std::vector<Tween> handles(count);
    // Each cycle creates all the tweens before killing any, so count of them are alive at once.
    // None is ever advanced: only creation and killing are measured.
    auto cycle = [&] {
        for (int i = 0; i < count; ++i) {
            float* v = &values[i];
            handles[i] = tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f);
        }
        for (int i = 0; i < count; ++i) handles[i].Kill();
    };
    cycle();  // fills the pool once
    std::size_t before = g_allocations;
    for (auto _ : state) cycle();
    Report(state, g_allocations - before);
}

void BM_TweenyCreateDestroy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<tweeny::tween<float>> tweens;
    // clear() keeps the capacity, so with this one reservation, made before the count is read, the
    // vector itself allocates nothing in the loop.
    tweens.reserve(count);
    std::size_t before = g_allocations;
    for (auto _ : state) {
        // 1000 ms matches the 1.0f seconds of the tweens in BM_TweenCreateKill.
        for (int i = 0; i < count; ++i) tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000));
        tweens.clear();
    }
    Report(state, g_allocations - before);
}

}  // namespace

// With one argument size, both sides of each pair run the same number of tweens.
BENCHMARK(BM_TweenFloat)->Arg(10000);
BENCHMARK(BM_TweenyFloat)->Arg(10000);
BENCHMARK(BM_TweenPosition)->Arg(10000);
BENCHMARK(BM_TweenyPosition)->Arg(10000);
BENCHMARK(BM_TweenCreateKill)->Arg(10000);
BENCHMARK(BM_TweenyCreateDestroy)->Arg(10000);

BENCHMARK_MAIN();
