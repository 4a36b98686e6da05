// What a level start costs (destroy the previous instance, instantiate a
// 300-object template, its path handed over, the frame-end destroy) next to
// loading that template's JSON alone.
#include "core/GameConfig.h"
#include "core/LevelPrefabManager.h"
#include "core/StorageManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

using namespace engine;
using namespace splashrun;

namespace fs = std::filesystem;

namespace {

constexpr int TEMPLATE_OBJECTS = 300;  // root, path, finish and the path's points

// A scratch assets folder holding a GameConfig and one 300-object level.
class ScratchLevel {
public:
    ScratchLevel() {
        std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        fs::create_directories(_dir / "config");
        fs::create_directories(_dir / "levels");
        std::ofstream(_dir / "config" / "GameConfig.json")
            << R"({"type": "GameConfig", "Levels": {"LevelPrefabs": ["Big"]}})";
        nlohmann::json points = nlohmann::json::array();
        for (int i = 0; i < TEMPLATE_OBJECTS - 3; ++i)
            points.push_back({{"name", "Point " + std::to_string(i)},
                              {"transform", {{"position", {std::sin(i * 0.1) * 5.0, 0.0, i * 2.0}}}}});
        const nlohmann::json level = {
            {"type", "Prefab"},
            {"objects",
             {{{"name", "Big"},
               {"components", {{{"type", "LevelPrefab"}, {"spline", "Big/Path"}}}},
               {"children",
                {{{"name", "Path"}, {"children", points}},
                 {{"name", "Finish"}, {"tag", "Finish"}, {"transform", {{"position", {0, 0, 600}}}}}}}}}}};
        text = level.dump();
        std::ofstream(_dir / "levels" / "Big.json") << text;
        Assets::SetRoot(_dir);
        PrefabLibrary::Clear();
    }
    ~ScratchLevel() {
        PrefabLibrary::Clear();
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }
    std::string text;

private:
    fs::path _dir;
};

void BM_LevelStart(benchmark::State& state) {
    Log::SetLevel("warning");
    ScratchLevel scratch;
    {
        Engine engine;  // after the scratch assets are in place: its start forgets what was loaded before
        Scene scene;
        scene.CreateObject("Services").Add<StorageManager>();
        LevelPrefabManager& levels = scene.CreateObject("Levels").Add<LevelPrefabManager>();
        levels.CreateLevel(false);  // the template loads once per run; not part of a start
        if (!levels.CurrentLevelPrefab) state.SkipWithError("the level was not built");
        for (auto _ : state) {
            levels.CreateLevel(false);
            scene.FlushDestroyed();
            benchmark::DoNotOptimize(levels.CurrentLevelPrefab.Get());
        }
        state.counters["objects"] = static_cast<double>(scene.objectCount() - 2);
    }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

// Parsing the template's text alone.
void BM_ParseTemplateJson(benchmark::State& state) {
    ScratchLevel scratch;
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(scratch.text));
}
BENCHMARK(BM_ParseTemplateJson)->Unit(benchmark::kMillisecond);

// Parsing and building the template, as the prefab library does on first use.
void BM_LoadTemplateJson(benchmark::State& state) {
    ScratchLevel scratch;
    for (auto _ : state) {
        Scene templates(Scene::Kind::Template);
        LoadContext ctx("Big.json");
        benchmark::DoNotOptimize(SceneLoader::Load(templates, nlohmann::json::parse(scratch.text), ctx));
    }
}
BENCHMARK(BM_LoadTemplateJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
