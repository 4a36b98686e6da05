// Does delivering analytics slow a frame? The bot plays the first level in a
// visible window, alternately with delivery off and with delivery on against
// a server that takes 2 s to answer each batch (off-on, then on-off, so a
// drifting machine favours neither); prints the median frame time of each,
// their ratio, and each run's own median; both as wall time and as the main
// thread's own CPU time (which other programs on a busy machine disturb less). Usage: AnalyticsDeliveryFrameBench [FRAMES] [ROUNDS]
// (run under xvfb-run on a machine without a display).
#include "core/GameConfig.h"
#include "gameplay/AutoplayBot.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/MainLoop.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace fs = std::filesystem;

namespace {

// The summary printed at the end spells this delay out as "2 s" in its text, so a change here
// needs the same change there.
constexpr auto SERVER_DELAY = std::chrono::seconds(2);

// Takes a copy, so sorting leaves the caller's frame order alone. With an even count it picks the
// upper of the two middle values: {1, 2, 3, 4} gives index 2, which is 3. An empty list gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Reads the clock of the calling thread, so work done by the server's threads in this same process
// is left out. Just the difference between two readings means something; 1 s and 500,000,000 ns
// come out as 1500 ms.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The two lists grow together: entry i of each belongs to the same frame.
struct FrameTimes {
    std::vector<double> wall, cpu;  // milliseconds per frame
};

// Plays one run from a fresh start: a new engine, preferences held in memory, a fixed seed and a
// new bot. Off and on runs therefore begin alike and differ in the analytics settings the caller
// made current and in their data directory. The window and renderer are shared by all the runs.
FrameTimes PlayFrames(Window& window, Renderer& renderer, int frames, const fs::path& dataDir) {
    FrameTimes times;
    Engine engine;
    auto store = PreferenceStore::OpenInMemory();
    // The store is a local of this function, so it is detached again before the return, while it
    // still exists.
    Preferences::Use(store.get());
    Preferences::SetInt("GameConfigVariant", 0);
    DataDirectory::SetCurrent(dataDir);
    Random::InitState(1);
    Input::SetScreenSize(window.size().x, window.size().y);
    Input::SetSource(std::make_unique<AutoplayBot>());
    {
        // The inner block ends the loop, the layer and the scene before the prefab library is
        // cleared and the engine goes away.
        Scene scene;
        UiSystem& ui = scene.ui();
        if (!SceneLoader::LoadSceneAsset(scene, "Game")) std::exit(1);
        UiScreenLayer layer(ui, renderer.defaultFont(), renderer.resources());
        scene.render().AddScreenLayer(&layer);
        MainLoop loop(scene);
        EventPump events;
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < frames; ++i) {
            // Pumping window events stays outside the timed span, so their cost is not part of the
            // frame.
            events.Pump(Input::state(), nullptr);
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMs();
            // Each frame advances the game by a fixed 1/60 s however long it really took, so a
            // slow run covers as much game time as a fast one: 900 frames are 15 s of play.
            loop.RunFrame(1.0f / 60.0f);
            renderer.Present();
            times.cpu.push_back(ThreadCpuMs() - cpuStart);
            times.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        // The scene was given a pointer to a local layer, which is destroyed before the scene is,
        // so it has to be taken out first.
        scene.render().RemoveScreenLayer(&layer);
        scene.Quit();
    }
    PrefabLibrary::Clear();
    Preferences::Use(nullptr);
    DataDirectory::SetCurrent({});
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 900;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    WindowOptions options;
    // With vsync on, presenting would wait for the display and hide small differences in frame
    // time.
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    // Without a window no renderer is attempted, so the one check below covers both failures, and
    // the message comes from whichever step failed.
    auto renderer = window ? Renderer::Create(*window, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Assets::SetRoot(fs::path(SPLASHRUN_SOURCE_DIR) / "assets");

    httplib::Server slow;
    // Atomic because the handler below runs on the server's own threads while the main thread
    // plays.
    std::atomic<int> requests{0};
    slow.Post("/.*", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        std::this_thread::sleep_for(SERVER_DELAY);
        res.set_content("ok", "text/plain");
    });
    // Binding first yields the free port that the endpoint needs; listening then blocks, so it
    // gets its own thread.
    const int port = slow.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { slow.listen_after_bind(); });
    while (!slow.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on the string holds the real directory name.
    if (!mkdtemp(pattern.data())) return 1;
    FrameTimes off, on;
    std::string runs;
    for (int round = 0; round < rounds; ++round) {
        // Round 0 plays off then on, round 1 on then off, and round 2 off then on again.
        const bool onFirst = round % 2 == 1;
        for (const bool deliver : {onFirst, !onFirst}) {
            // Each run has its own folder, such as "0-off" or "1-on", so no run finds files that
            // an earlier one left behind.
            const fs::path dir = fs::path(pattern) / fmt::format("{}-{}", round, deliver ? "on" : "off");
            fs::create_directories(dir);
            AnalyticsSettings settings;
            if (deliver) settings.endpoint = fmt::format("http://127.0.0.1:{}/collect", port);
            // Has to come before PlayFrames, which builds the engine and scene that run under
            // these settings.
            AnalyticsSettings::SetCurrent(settings);
            const FrameTimes run = PlayFrames(*window, *renderer, frames, dir);
            FrameTimes& all = deliver ? on : off;
            all.wall.insert(all.wall.end(), run.wall.begin(), run.wall.end());
            all.cpu.insert(all.cpu.end(), run.cpu.begin(), run.cpu.end());
            runs += fmt::format(" {} {:.2f}/{:.2f}", deliver ? "on" : "off", Median(run.wall), Median(run.cpu));
        }
    }
    AnalyticsSettings::SetCurrent({});
    // Stopping makes the blocked listen call return, which lets the join finish; the request count
    // is read after that.
    slow.stop();
    serving.join();
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    // These are medians over the frames of all rounds pooled together, not medians of the per-run
    // medians.
    const double medianOff = Median(off.wall), medianOn = Median(on.wall);
    const double cpuOff = Median(off.cpu), cpuOn = Median(on.cpu);
    std::printf("%d rounds of %d frames in a %dx%d window (%s)\n", rounds, frames, options.width, options.height,
                window->glDescription().c_str());
    // A ratio above 1 means frames were slower with delivery on: 4.2 ms against 4.0 ms prints
    // 1.050.
    std::printf("delivery off: median %.3f ms; delivery on, server answering in 2 s (%d requests): median %.3f ms; "
                "on/off %.3f\n",
                medianOff, requests.load(), medianOn, medianOn / medianOff);
    std::printf("main thread CPU per frame: off median %.3f ms, on median %.3f ms; on/off %.3f\n", cpuOff, cpuOn,
                cpuOn / cpuOff);
    std::printf("each run's median, wall/CPU (ms):%s\n", runs.c_str());
    return 0;
}
