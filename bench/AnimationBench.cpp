// Cost of posing characters and of path lookups, per frame.
#include "gameplay/HumanoidBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/path/Spline.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// Builds the humanoids and switches them to running before the timing starts, so the loop measures
// posing alone.
void BM_AnimatorEvaluateRunningHumanoids(benchmark::State& state) {
    Scene scene;
    std::vector<Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        Animator* animator = HumanoidBuilder::Build(scene, HumanoidLook::Enemy()).FindComponent<Animator>();
        animator->SetBool("Run", true);
        animators.push_back(animator);
    }
    for (auto _ : state) {
        for (Animator* animator : animators) animator->Evaluate(1.0f / 60.0f);
    }
    // Counts one item per animator evaluated, which makes the runs with 1 and 50 comparable: 1000
    // iterations with 50 animators are 50,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorEvaluateRunningHumanoids)->Arg(1)->Arg(50);

void BM_SplinePointAtDistance(benchmark::State& state) {
    std::vector<glm::vec3> points;
    // The points zigzag: (0, 0, 0), (3, 0, 10), (0, 0, 20) and so on.
    for (int i = 0; i < state.range(0); ++i) points.push_back({(i % 2) * 3.0f, 0, i * 10.0f});
    const Spline spline({points, false, true, 16});
    float d = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.GetPointAtDistance(d));
        benchmark::DoNotOptimize(spline.GetRotationAtDistance(d));
        // Moving on by 0.37 spreads the lookups along the whole path instead of repeating one
        // spot; past the end it starts again from 0.
        d += 0.37f;
        if (d > spline.length()) d = 0.0f;
    }
}
BENCHMARK(BM_SplinePointAtDistance)->Arg(10)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
