// Frame times of the real game in a visible window, in one run: first with
// the menu up over the waiting level, then while the bot plays that level.
// Prints both medians and 99th percentiles and their ratio.
// Usage: MenuFrameBench [FRAMES_EACH] (run under xvfb-run on a machine without a display).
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
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"
#include "screens/UIManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

struct Spread {
    double median, p99;
};

Spread Of(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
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
    Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    Engine engine;
    Preferences::SetInt("GameConfigVariant", 0);
    Random::InitState(1);
    Input::SetScreenSize(options.width, options.height);
    std::vector<double> menu, level;
    {
        Scene scene;
        UiSystem& ui = scene.ui();
        if (!SceneLoader::LoadSceneAsset(scene, "Game")) return 1;
        UiScreenLayer layer(ui, renderer->defaultFont(), renderer->resources());
        scene.render().AddScreenLayer(&layer);
        MainLoop loop(scene);
        EventPump events;
        using Clock = std::chrono::steady_clock;
        auto frame = [&](std::vector<double>* into) {
            events.Pump(Input::state(), nullptr);
            const auto start = Clock::now();
            loop.RunFrame(1.0f / 60.0f);
            renderer->Present();
            if (into) into->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        };
        const UIManager* screens = scene.FindFirst<UIManager>();
        // Nobody touches the screen: the menu stays up.
        for (int i = 0; i < frames; ++i) frame(&menu);
        Input::SetSource(std::make_unique<AutoplayBot>());
        // The bot may claim the daily reward first; the run has started when the top bar shows.
        while (screens && !screens->topBar->IsActiveInTree() && Time::SecondsExact() < 60.0) frame(nullptr);
        for (int i = 0; i < frames; ++i) frame(&level);
        scene.render().RemoveScreenLayer(&layer);
        scene.Quit();
    }
    PrefabLibrary::Clear();
    const Spread m = Of(menu), l = Of(level);
    std::printf("%d frames each in a %dx%d window (%s)\n", frames, options.width, options.height,
                window->glDescription().c_str());
    std::printf("menu over level 1:   median %.2f ms, 99th percentile %.2f ms\n", m.median, m.p99);
    std::printf("level 1 being played: median %.2f ms, 99th percentile %.2f ms\n", l.median, l.p99);
    std::printf("menu / level median: %.2f\n", m.median / l.median);
    return 0;
}
