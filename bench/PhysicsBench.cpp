// Fixed-step cost with 300 moving bodies (boxes and ragdoll parts) in
// contact, through the wrapper and by Bullet alone, and ray casts against a
// 500-collider scene.
#include "gameplay/HumanoidBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/SphereShape.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

constexpr float DT = 0.02f;
constexpr int RAGDOLLS = 12;  // 12 parts each
constexpr int BOXES = 300 - RAGDOLLS * 12;
constexpr int STEPS_PER_SCENE = 250;  // 5 s: falling, landing, tumbling

// The game's own humanoid, dropped as a ragdoll.
void AddHumanoid(Scene& scene, glm::vec3 position) {
    SceneObject& root = HumanoidBuilder::Build(scene, HumanoidLook::Enemy());
    root.transform().SetPosition(position);
    root.Add<Ragdoll>().EnableRagdoll();
}

// A run of its own: the pile in a fresh engine's scene. The wrapper's step:
// sync, Bullet's step, write-back, contacts. With `raw` only Bullet's step of
// the same world: the same bodies, shapes and joints, so the ratio of the two
// medians is what the wrapper costs.
struct PileRun {
    explicit PileRun(bool raw);
    Engine engine;
    Scene scene;
};

PileRun::PileRun(bool raw) {
    Random::InitState(1);
    SceneObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxShape>().size = {60, 1, 60};
    for (int i = 0; i < RAGDOLLS; ++i) AddHumanoid(scene, {-11.0f + 2.0f * i, 0, 6});
    for (int i = 0; i < BOXES; ++i) {
        SceneObject& box = scene.CreateObject("Box");
        // Columns of boxes, so they land on each other and topple.
        box.transform().SetPosition({-6.0f + (i % 13), 0.6f + 1.1f * (i / 13) * 0.5f, -2.0f + (i / 13) % 3});
        box.transform().SetEulerAngles({Random::Range(0.0f, 30.0f), Random::Range(0.0f, 90.0f), 0});
        box.Add<PhysicsBody>();
        box.Add<BoxShape>().size = glm::vec3(0.5f);
    }
    // The wrapper's first step makes the Bullet world; a raw run steps it alone from then on.
    if (raw) scene.physics().Step(DT);
}

void StepPile(benchmark::State& state, bool raw) {
    auto run = std::make_unique<PileRun>(raw);
    int step = 0;
    std::vector<double> stepMs;
    double pairs = 0.0;
    for (auto _ : state) {
        if (step == STEPS_PER_SCENE) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<PileRun>(raw);
            step = 0;
            state.ResumeTiming();
        }
        PhysicsWorld& world = run->scene.physics();
        const auto start = std::chrono::steady_clock::now();
        if (raw) {
            world.bulletWorld().stepSimulation(DT, 0);
        } else {
            world.Step(DT);
            world.DispatchContacts();
        }
        stepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        pairs += static_cast<double>(world.touchingPairCount());
        ++step;
    }
    std::nth_element(stepMs.begin(), stepMs.begin() + stepMs.size() / 2, stepMs.end());
    const double median = stepMs[stepMs.size() / 2];
    state.counters["bodies"] = static_cast<double>(run->scene.physics().bodyCount());
    state.counters["median_step_ms"] = median;
    state.counters["budget_pct"] = 100.0 * median / (DT * 1000.0);
    if (!raw) state.counters["touching_pairs"] = pairs / static_cast<double>(stepMs.size());
}
void BM_FixedStep300Bodies(benchmark::State& state) { StepPile(state, false); }
BENCHMARK(BM_FixedStep300Bodies)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep300Bodies(benchmark::State& state) { StepPile(state, true); }
BENCHMARK(BM_RawBulletStep300Bodies)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_Raycast500Colliders(benchmark::State& state) {
    Engine engine;
    Random::InitState(2);
    Scene scene;
    for (int i = 0; i < 500; ++i) {
        SceneObject& object = scene.CreateObject("Prop");
        object.transform().SetPosition({Random::Range(-50.0f, 50.0f), Random::Range(0.0f, 4.0f), Random::Range(0.0f, 200.0f)});
        switch (i % 3) {
            case 0: object.Add<BoxShape>().size = glm::vec3(Random::Range(0.5f, 3.0f)); break;
            case 1: object.Add<SphereShape>().radius = Random::Range(0.3f, 1.5f); break;
            default: object.Add<CapsuleShape>().radius = Random::Range(0.3f, 1.0f); break;
        }
        if (i % 10 == 0) object.layer = Physics::IGNORE_RAYCAST_LAYER;
    }
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i) {
        rays.push_back(Ray{{Random::Range(-20.0f, 20.0f), Random::Range(0.5f, 3.5f), -5.0f},
                           {Random::Range(-0.3f, 0.3f), Random::Range(-0.05f, 0.05f), 1.0f}});
    }
    RayHit hit;
    Physics::CastRay(rays[0], hit);  // builds the world outside the timing
    size_t i = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        hits += Physics::CastRay(rays[i++ & 1023], hit, 250.0f);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["rays_per_ms"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                                                       benchmark::Counter::kIsRate);
    state.counters["hit_pct"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast500Colliders);

}  // namespace

BENCHMARK_MAIN();
