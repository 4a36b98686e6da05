/*
 * Takes the program from its command line to its exit code. Main hands the parsed options to Run,
 * which sets up input, assets, data directory, log, store and clock in a fixed order, opens the
 * output, loads one scene and calls Play for the frames. Much of this is process-wide state, such
 * as the current store, audio device and data directory, so Run installs it and clears it again at
 * the end. A new early return placed after those installs would have to undo them itself.
 */
#include "app/App.h"

#include "app/FrameDriver.h"

#include "core/GameConfig.h"
#include "core/GameManagerBase.h"
#include "gameplay/AutoplayBot.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/assets/AssetChecker.h"
#include "platform/audio/AudioDevice.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/clock/DeviceClock.h"
#include "platform/devtools/DeveloperMode.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/StopSignals.h"
#include "platform/loop/Time.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenOutput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"
#include "template/LevelControl.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>

namespace splashrun {
using namespace engine;

namespace {
ScreenOutputOptions OutputOptionsOf(const Options& options) {
    ScreenOutputOptions output;
    output.headless = options.headless;
    output.windowSize = {options.windowWidth, options.windowHeight};
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        // No time given means 1 second, and a single time serves every picture. Indexing by i
        // relies on CommandLine::Parse, which rejects several times whose count differs from the
        // screenshots. Pictures A and B with times 5 and 2 end up ordered B, A; equal times keep
        // the order they were asked in.
        const double at = options.screenshotAt.empty() ? 1.0
                          : options.screenshotAt.size() == 1 ? options.screenshotAt[0]
                                                             : options.screenshotAt[i];
        output.screenshots.push_back({options.screenshots[i], at});
    }
    // Taken as game time reaches each: in time order, whatever order they were asked in.
    std::stable_sort(output.screenshots.begin(), output.screenshots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.at < b.at; });
    return output;
}
}  // namespace

int App::Play(Scene& scene, ScreenOutput* output, const Options& options) {
    std::unique_ptr<UiScreenLayer> uiLayer;
    // An output without a renderer draws nothing, so the UI layer is left out and uiLayer stays
    // null.
    if (Renderer* renderer = output->renderer()) {
        uiLayer = std::make_unique<UiScreenLayer>(scene.ui(), renderer->defaultFont(), renderer->resources());
        scene.render().AddScreenLayer(uiLayer.get());
    }
    // Works on a copy because the level limit may be filled in below, while the caller's options
    // are const.
    Options run = options;
    // A template scene is one level: its outcome ends the run.
    if (run.autoplay && !run.levels && scene.FindFirst<LevelControl>()) run.levels = 1;
    // Stays empty unless the bot plays towards a level count; the driver then gets no extra
    // condition for ending the run.
    std::function<bool()> done;
    if (run.autoplay && run.levels) {
        done = [levels = *run.levels] {
            // Looked up on each call, since Input owns the source; the cast yields null for any
            // other source and the run goes on. With 3 levels this turns true at the third outcome
            // once the bot has settled, or earlier if its run is over.
            const auto* bot = dynamic_cast<const AutoplayBot*>(Input::source());
            // The last level's spin and chest are used before the run ends.
            return bot && (bot->runOver() || (bot->reportedOutcomes() >= levels && bot->settled()));
        };
    }
    FrameDriver driver(scene, *output, run, std::move(done));
    const long long frames = driver.Run();
    std::printf("Ran scene \"%s\": %lld frames, %.2f game seconds, %zu objects\n", options.scene.c_str(), frames,
                Time::SecondsExact(), scene.objectCount());
    // The scene holds a bare pointer to the layer and outlives this function, so the layer must be
    // taken out before uiLayer is destroyed.
    if (uiLayer) scene.render().RemoveScreenLayer(uiLayer.get());
    // Checked before the screenshots, so a stopped run reports its signal and not the pictures it
    // had no time for. SIGTERM, 15, gives 128 + 15 = 143.
    if (StopSignals::Requested()) {
        Log::Warning("Stopped by signal {}; progress is saved", StopSignals::Signal());
        return EXIT_SIGNAL_BASE + StopSignals::Signal();
    }
    for (const ScreenshotRequest& late : output->pendingScreenshots())
        Log::Warning("The screenshot {} at {} s was not taken: the run ended at {:.2f} game seconds", late.path, late.at,
                     Time::SecondsExact());
    // A picture that was never reached counts as much as one that failed to be written: either
    // makes the whole run exit with EXIT_NO_SCREENSHOT.
    if (output->screenshotFailed() || output->screenshotPending()) {
        Log::Error("A requested screenshot was not written");
        return EXIT_NO_SCREENSHOT;
    }
    return EXIT_OK;
}

int App::Main(int argc, char** argv) {
    int exitCode = EXIT_OK;
    const auto options = CommandLine::Parse(argc, argv, exitCode);
    // No options does not have to mean an error: after --help the code is 0, and Parse has already
    // set it.
    if (!options) return exitCode;
    return Run(*options);
}

bool App::AssetsUsable() {
    const std::vector<std::string> problems = AssetChecker::CheckAll();
    if (problems.empty()) return true;
    for (const std::string& line : problems) Log::Error("{}", line);
    Log::Error("{} problem{} in the assets under {}; run --check-assets to list them", problems.size(),
               problems.size() == 1 ? "" : "s", Assets::Root().string());
    return false;
}

// Prints to standard output, not through the log, so --log-level cannot hide the list. Even one
// problem makes the exit code non-zero.
int App::CheckAssets() {
    const std::vector<std::string> problems = AssetChecker::CheckAll();
    for (const std::string& line : problems) std::printf("%s\n", Printable(line).c_str());
    std::printf("%zu assets checked under %s: %zu problem%s\n", Assets::All().size(), Assets::Root().c_str(),
                problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_OK : EXIT_BAD_ASSETS;
}

std::unique_ptr<AudioDevice> App::OpenAudio() {
    std::string error;
    std::unique_ptr<AudioDevice> audio = AudioDevice::Open(error);
    if (!audio) Log::Warning("{}", error);
    // Also run with null when opening failed, which leaves no current device. The caller owns the
    // result and must call Use(nullptr) before letting it go, as Run does.
    AudioDevice::Use(audio.get());
    return audio;
}

bool App::PrepareInput(const Options& options) {
    Input::SetScreenSize(options.windowWidth, options.windowHeight);
    // A run that draws nothing never tells the camera the screen's size; its
    // rays must meet the pointer on the same screen all the same.
    Camera::SetScreenSize(glm::vec2(options.windowWidth, options.windowHeight));
    if (options.autoplay) {
        // Without --seed the bot uses 0, so its own seed is the same on every run, while the
        // game's random source is then seeded from the clock.
        Input::SetSource(std::make_unique<AutoplayBot>(options.botSkill, options.seed.value_or(0)));
        return true;
    }
    if (options.inputScript.empty()) return true;
    LoadContext ctx(options.inputScript);
    auto script = ScriptedInput::LoadFile(options.inputScript, options.windowWidth, options.windowHeight, ctx);
    // Problems are logged even when a script was loaded; only a null script makes the run fail.
    for (const LoadProblem& problem : ctx.problems()) Log::Error("Input script {}", problem.ToString());
    if (!script) return false;
    Input::SetSource(std::move(script));
    return true;
}

void App::PrepareAnalytics(const Options& options, const std::filesystem::path& dataDir) {
    std::vector<std::string> problems;
    AnalyticsSettings settings = AnalyticsSettings::Load(dataDir / AnalyticsSettings::FILE_NAME, problems);
    if (!options.analyticsEndpoint.empty()) settings.endpoint = options.analyticsEndpoint;
    if (!options.analyticsFormat.empty()) AnalyticsSettings::ParseFormat(options.analyticsFormat, settings.format);
    // Comes after the overrides, so values from the command line are checked together with those
    // from the file. Problems end up as warnings and do not stop the run.
    settings.Validate(problems);
    for (const std::string& problem : problems) Log::Warning("Settings: {}", problem);
    AnalyticsSettings::SetCurrent(std::move(settings));
}

int App::Run(const Options& options) {
    Log::SetLevel(options.logLevel);
    Assets::SetRoot(options.assets.empty() ? Assets::DefaultRoot() : std::filesystem::path(options.assets));
    // Returns before the engine exists and before any data directory is prepared, so a check
    // neither needs nor touches saved progress.
    if (options.checkAssets) return CheckAssets();
    // This run's time, input, store, scene and locators, all fresh; they end with it.
    Engine engine;
    // A broken script stops the program before anything runs or is written.
    if (!PrepareInput(options)) return EXIT_BAD_INPUT_SCRIPT;

    if (!GameConfig::Instance()) return EXIT_NO_CONFIG;
    // The game never starts on assets it would stall on (a missing level, a path
    // that goes nowhere): the same checks as --check-assets.
    if (!AssetsUsable()) return EXIT_BAD_ASSETS;

    const DataDirectory::Result dataDir = DataDirectory::Prepare(options.dataDir);
    if (!dataDir.error.empty()) {
        Log::Error("{}", dataDir.error);
        return EXIT_NO_DATA_DIR;
    }
    std::string error;
    // Held until Run returns. The log and the store are opened only after it, so a second program
    // on the same directory stops here before it writes to either.
    const std::unique_ptr<DataDirectoryLock> lock = DataDirectoryLock::Take(dataDir.path, error);
    if (!lock) {
        Log::Error("{}", error);
        return EXIT_NO_DATA_DIR;
    }
    const int logFile = DataDirectory::OpenOwnFile(dataDir.path / LOG_FILE_NAME, O_WRONLY | O_APPEND, error);
    if (logFile < 0) {
        Log::Error("Cannot write the log: {}", error);
        return EXIT_NO_DATA_DIR;
    }
    Log::AlsoWriteTo(logFile);
    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dataDir.path / PreferenceStore::FILE_NAME);
    if (!store) {
        // The log is the only thing to undo at this point, as the other installs come further
        // down.
        Log::StopWritingFiles();
        return EXIT_NO_DATA_DIR;
    }
    DataDirectory::SetCurrent(dataDir.path);
    PrepareAnalytics(options, dataDir.path);
    Preferences::Use(store.get());
    StopSignals::Install();
    // The cast keeps the low 32 bits of the milliseconds, which repeat after about 49.7 days. It
    // runs before --clock is applied below, so a set clock alone does not fix the seed.
    Random::InitState(options.seed ? *options.seed : static_cast<uint32_t>(DeviceClock::EpochMilliseconds()));
    // Tests whether a seed was given, not its value, so --seed 0 still counts as a replay.
    GameManagerBase::SetReplaySeed(options.seed ? std::optional<uint64_t>(*options.seed) : std::nullopt);
    // The set clock moves on from the run's time 0, which the engine started.
    DeviceClock::Set(options.clock);
    DeveloperMode::EnableKeys(options.devKeys);

    int exitCode = EXIT_OK;
    // The window and its GL objects outlive the scene and prefabs that draw with them.
    std::unique_ptr<ScreenOutput> output;
    if (!GameConfig::Instance()) {
        exitCode = EXIT_NO_CONFIG;
    } else if (!(output = ScreenOutput::Open(OutputOptionsOf(options), error))) {
        Log::Error("{}", error);
        exitCode = EXIT_NO_WINDOW;
    } else {
        // Sound in a window only: a headless run opens no audio device at all.
        const std::unique_ptr<AudioDevice> audio = options.headless ? nullptr : OpenAudio();
        // Declared after the audio device, so it is destroyed first and the device outlives
        // whatever the scene still plays.
        Scene scene;
        if (!SceneLoader::LoadSceneAsset(scene, options.scene)) {
            exitCode = EXIT_BAD_ASSETS;
        } else {
            exitCode = Play(scene, output.get(), options);
            // Runs while the window, sound and store are all still in place, so components can use
            // them in their quit handlers. A scene that failed to load does not get this call.
            scene.Quit();
        }
        AudioDevice::Use(nullptr);
    }
    PrefabLibrary::Clear();
    output.reset();
    // The store closes while the data directory is still ours.
    Preferences::Use(nullptr);
    store.reset();
    StopSignals::Uninstall();
    DataDirectory::SetCurrent({});
    DeviceClock::Set(std::nullopt);
    AnalyticsSettings::SetCurrent({});
    DeveloperMode::EnableKeys(false);
    // Last of the clean-up, so that log lines from the steps above still reach the file.
    Log::StopWritingFiles();
    // The locals end after this in reverse order: the directory lock first, then the engine.
    return exitCode;
}

}  // namespace splashrun
