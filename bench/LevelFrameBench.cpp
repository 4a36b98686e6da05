// Frame times of the real game in a visible window while the bot plays one
// level: median and 99th percentile. Usage: LevelFrameBench [LEVEL_INDEX] [FRAMES]
// (run under xvfb-run on a machine without a display). SPLASHRUN_BENCH_ASSETS names
// another assets folder, so a saved build can be timed on the assets it shipped with.
#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "gameplay/AutoplayBot.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/MainLoop.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace engine;
using namespace splashrun;

// Opens the window and renderer, stores the chosen level, then lets the bot play a fixed number of
// frames with a fixed seed. Each frame's wall time is kept, and the list is sorted at the end to
// read off the two figures.
int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 0;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    WindowOptions options;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto renderer = Renderer::Create(*window, error);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const char* assets = std::getenv("SPLASHRUN_BENCH_ASSETS");
    // The environment value is taken as the assets folder itself; "assets" is appended just to the
    // source directory.
    Assets::SetRoot(assets ? std::filesystem::path(assets) : std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    std::vector<double> ms;
    Engine engine;
    // Stored before the scene loads, so the level choice is in place when its components start.
    Preferences::SetInt(StorageManager::HIGH_SCORE_LEVEL_KEY, level);
    Preferences::SetInt("GameConfigVariant", 0);
    Random::InitState(1);
    Input::SetScreenSize(options.width, options.height);
    Input::SetSource(std::make_unique<AutoplayBot>());
    {
        // The scene, its layer and the loop live in this inner block, so they are gone before the
        // prefab library is cleared and before the engine is destroyed.
        Scene scene;
        UiSystem& ui = scene.ui();
        if (!SceneLoader::LoadSceneAsset(scene, "Game")) return 1;
        UiScreenLayer layer(ui, renderer->defaultFont(), renderer->resources());
        scene.render().AddScreenLayer(&layer);
        MainLoop loop(scene);
        EventPump events;
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < frames; ++i) {
            events.Pump(Input::state(), nullptr);
            // The clock starts after the events are pumped and stops after presenting, so a sample
            // covers the game's update and the drawing but not event handling.
            const auto start = Clock::now();
            // The fixed step keeps the game's progress independent of the measured speed: 600
            // frames are 10 s of play on any machine.
            loop.RunFrame(1.0f / 60.0f);
            renderer->Present();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        // The layer is a local that dies before the scene, so the scene must let go of its pointer
        // first.
        scene.render().RemoveScreenLayer(&layer);
        scene.Quit();
    }
    PrefabLibrary::Clear();
    // One sort serves both figures. With 600 samples the median is entry 300 and the 99th
    // percentile entry 594, which leaves five entries after it.
    std::sort(ms.begin(), ms.end());
    std::printf("level index %d, %d frames in a %dx%d window (%s): median %.2f ms, 99th percentile %.2f ms\n", level,
                frames, options.width, options.height, window->glDescription().c_str(), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]);
    return 0;
}
