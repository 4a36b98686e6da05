// Locator lookups against scene size, and the cost and allocations of an
// idle frame.
#include "AllocationCounter.h"
#include "core/LocatorReset.h"
#include "core/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace splashrun;

namespace {

// Service is the type the lookups search for, Filler is a component without an Update, and Ticking
// has the cheapest useful one. The benchmarks mix them to vary scene size and the number of
// updating components separately.
class Service : public Component {};
class Filler : public Component {};
class Ticking : public Component {
public:
    float value = 0;

protected:
    // Adding to a public field gives each update a small, real effect.
    void Update() override { value += Time::FrameSeconds(); }
};

void FillScene(Scene& scene, int objects) {
    for (int i = 0; i < objects; ++i) scene.CreateObject("Filler").Add<Filler>();
}

// The service is added last, behind all the fillers, so a search that walked the scene's objects
// would show up as a slower time at 10,000 than at 100.
void BM_SingletonLookup(benchmark::State& state) {
    Engine engine;
    Scene scene;
    FillScene(scene, static_cast<int>(state.range(0)));
    scene.CreateObject("Service").Add<Service>();
    for (auto _ : state) benchmark::DoNotOptimize(Singleton<Service>::Instance());
}
BENCHMARK(BM_SingletonLookup)->Arg(100)->Arg(10000);

// The cached service is gone and the cache forgotten each time, so every
// lookup searches the type index, stepping over the destroyed entry.
void BM_SingletonLookupAfterDestroy(benchmark::State& state) {
    Engine engine;
    Scene scene;
    FillScene(scene, static_cast<int>(state.range(0)));
    // Two services are needed: once the first is destroyed, the second is the one left to find.
    Service& first = scene.CreateObject("First").Add<Service>();
    scene.CreateObject("Second").Add<Service>();
    benchmark::DoNotOptimize(Singleton<Service>::Instance());
    scene.Destroy(first.sceneObject());
    for (auto _ : state) {
        // The reset sits inside the timed loop, so its cost is part of the reported time.
        LocatorReset::All();
        benchmark::DoNotOptimize(Singleton<Service>::Instance());
    }
}
BENCHMARK(BM_SingletonLookupAfterDestroy)->Arg(100)->Arg(10000);

// 1,000 objects, of which range(0) have an Update.
void BM_IdleFrame(benchmark::State& state) {
    Engine engine;
    Scene scene;
    const int ticking = static_cast<int>(state.range(0));
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = scene.CreateObject("Object");
        // The ticking objects come first: with range(0) = 250, objects 0 to 249 tick and the other
        // 750 are fillers, so the object count stays at 1,000.
        if (i < ticking) object.Add<Ticking>();
        else object.Add<Filler>();
    }
    MainLoop loop(scene);
    // Three frames run before the baseline is read, which keeps allocations made on first use out
    // of the per-frame figure.
    for (int i = 0; i < 3; ++i) loop.RunFrame(1.0f / 60.0f);
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        loop.RunFrame(1.0f / 60.0f);
        ++frames;
    }
    // The baseline is subtracted because the counter also holds what building the scene allocated.
    // 500 allocations over 250 frames would give 2.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(250)->Arg(500)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
