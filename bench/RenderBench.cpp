// Frame cost of the showcase scene against a bare clear-and-present loop on the same
// context, draw calls per frame, and the time from start-up to the first frame.
// Needs a display: run under `xvfb-run -a -s "-screen 0 1280x1024x24"`.
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;
// Fixed step handed to the loop, so the scene advances equally per frame however long the frame
// really took.
constexpr float FRAME = 1.0f / 60.0f;

// Global because MedianMs takes plain function pointers, which can't capture anything. Each object
// here depends on ones above it: the renderer is made from the window, the loop from the scene.
std::unique_ptr<Window> window;
std::unique_ptr<Renderer> renderer;
std::unique_ptr<Scene> scene;
std::unique_ptr<MainLoop> loop;

// The baseline: the same begin, present and finish on the same context, but no scene work.
void ClearAndPresent() {
    renderer->BeginPicture();
    glClearColor(0.5f, 0.7f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->Present();
    // GL calls may only queue work. glFinish waits until it is done, so the GPU's share falls
    // inside this frame's time and doesn't spill into the next.
    glFinish();
}

void ShowcaseFrame() {
    loop->RunFrame(FRAME);
    renderer->Present();
    glFinish();
}

// Times each call on its own and returns the median in milliseconds, so a few slow frames don't
// shift the result as they would a mean. frames must be at least 1.
double MedianMs(void (*frame)(), int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Puts only the middle element in its sorted place, which is all that is read. With 240 frames
    // that is index 120, the upper of the two middle values.
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<size_t>(frames / 2)];
}

void BM_ClearAndPresent(benchmark::State& state) {
    for (auto _ : state) ClearAndPresent();
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrame(benchmark::State& state) {
    for (auto _ : state) ShowcaseFrame();
    // These describe the last frame only; they are not averaged over the run.
    state.counters["drawCalls"] = scene->render().lastFrameStats().drawCalls;
    state.counters["triangles"] = scene->render().lastFrameStats().triangles;
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    // Declared first, so it outlives the scene, which is torn down by hand at the end of main.
    Engine engine;
    const auto start = Clock::now();
    WindowOptions options;
    // Only the variable's presence matters: setting it to an empty string shows the window too.
    options.hidden = std::getenv("SPLASHRUN_BENCH_VISIBLE") == nullptr;
    if (const char* size = std::getenv("SPLASHRUN_BENCH_SIZE")) {
        // A size that doesn't parse is ignored and the default width and height stay.
        if (auto parsed = WindowOptions::ParseSize(size)) {
            options.width = parsed->x;
            options.height = parsed->y;
        }
    }
    std::string error;
    window = Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto windowOpen = Clock::now();
    renderer = Renderer::Create(*window, error);
    // Taken before the error check, so the span from windowOpen covers Renderer::Create alone.
    const auto rendererReady = Clock::now();
    if (!renderer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The root has to be set before the scene asset is looked up.
    Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    scene = std::make_unique<Scene>();
    if (!SceneLoader::LoadSceneAsset(*scene, "Showcase")) return 1;
    loop = std::make_unique<MainLoop>(*scene);
    // The first frame is part of the start-up time, including its glFinish.
    ShowcaseFrame();
    const double startup = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    constexpr int FRAMES = 240;
    const double bare = MedianMs(ClearAndPresent, FRAMES);
    // Only ShowcaseFrame runs the loop, so the scene has advanced 241 steps after this: the
    // start-up frame and these 240, about 4 seconds of scene time.
    const double showcase = MedianMs(ShowcaseFrame, FRAMES);
    // Copied before the optional screenshot frame, so the printed counts belong to the last
    // measured frame.
    const DrawStats stats = scene->render().lastFrameStats();
    // After 480 frames the effects are in full flow: a fair picture of the scene. The
    // picture is read before Present, while the back buffer still holds it.
    if (const char* shot = std::getenv("SPLASHRUN_BENCH_SCREENSHOT")) {
        loop->RunFrame(FRAME);
        if (!renderer->SaveScreenshot(shot, error)) std::fprintf(stderr, "%s\n", error.c_str());
        renderer->Present();
    }
    std::printf("%s, %dx%d %s\n", window->glDescription().c_str(), renderer->pictureSize().x,
                renderer->pictureSize().y, renderer->offscreen() ? "off-screen" : "window");
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    // The two parts in brackets don't add up to the total: the rest is loading the scene, building
    // the loop and drawing the first frame.
    std::printf("start-up to first frame: %.1f ms (window %.1f, shaders and font %.1f)\n", startup,
                ms(start, windowOpen), ms(windowOpen, rendererReady));
    std::printf("median frame over %d frames: clear-and-present %.3f ms, showcase %.3f ms, ratio %.2fx\n", FRAMES,
                bare, showcase, showcase / bare);
    std::printf("showcase draw calls per frame: %d, triangles: %d\n", stats.drawCalls, stats.triangles);

    // Google Benchmark starts only now, so its runs continue with the warmed-up scene and don't
    // affect the figures above.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Tear down users before what they use: the loop refers to the scene, and the renderer was
    // made from the window. Left to static destruction, these would go only after main had
    // returned and engine was gone.
    loop.reset();
    scene->Quit();
    scene.reset();
    renderer.reset();
    window.reset();
    return 0;
}
