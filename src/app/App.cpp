#include "app/App.h"

#include "app/FrameDriver.h"

#include "core/GameConfig.h"
#include "core/GameManagerBase.h"
#include "gameplay/AutoplayBot.h"
#include "core/LocatorReset.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/clock/DeviceClock.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenOutput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"

#include <cstdio>

namespace splashrun {
using namespace engine;

namespace {
ScreenOutputOptions OutputOptionsOf(const Options& options) {
    ScreenOutputOptions output;
    output.headless = options.headless;
    output.windowSize = {options.windowWidth, options.windowHeight};
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        const double at = options.screenshotAt.empty() ? 1.0
                          : options.screenshotAt.size() == 1 ? options.screenshotAt[0]
                                                             : options.screenshotAt[i];
        output.screenshots.push_back({options.screenshots[i], at});
    }
    return output;
}
}  // namespace

int App::Play(Scene& scene, ScreenOutput* output, const Options& options) {
    std::unique_ptr<UiScreenLayer> uiLayer;
    if (Renderer* renderer = output->renderer()) {
        uiLayer = std::make_unique<UiScreenLayer>(scene.GetSystem<UiSystem>(), renderer->defaultFont(),
                                                  renderer->resources());
        scene.GetSystem<RenderSystem>().AddScreenLayer(uiLayer.get());
    }
    std::function<bool()> done;
    if (options.autoplay && options.levels) {
        done = [levels = *options.levels] {
            const auto* bot = dynamic_cast<const AutoplayBot*>(Input::source());
            return bot && bot->reportedOutcomes() >= levels;
        };
    }
    FrameDriver driver(scene, *output, options, std::move(done));
    const long long frames = driver.Run();
    std::printf("Ran scene \"%s\": %lld frames, %.2f game seconds, %zu objects\n", options.scene.c_str(), frames,
                Time::SecondsExact(), scene.objectCount());
    if (RenderSystem* render = scene.FindSystem<RenderSystem>(); render && uiLayer) render->RemoveScreenLayer(uiLayer.get());
    return EXIT_OK;
}

int App::Main(int argc, char** argv) {
    int exitCode = EXIT_OK;
    const auto options = CommandLine::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    return Run(*options);
}

int App::CheckAssets() {
    const std::vector<std::string> problems = AssetChecker::CheckAll();
    for (const std::string& line : problems) std::printf("%s\n", line.c_str());
    std::printf("%zu assets checked under %s: %zu problem%s\n", Assets::All().size(), Assets::Root().c_str(),
                problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_OK : EXIT_BAD_ASSETS;
}

bool App::PrepareInput(const Options& options) {
    Input::Reset();
    Input::SetScreenSize(options.windowWidth, options.windowHeight);
    if (options.autoplay) {
        Input::SetSource(std::make_unique<AutoplayBot>(options.botSkill, options.seed.value_or(0)));
        return true;
    }
    if (options.inputScript.empty()) return true;
    LoadContext ctx(options.inputScript);
    auto script = ScriptedInput::LoadFile(options.inputScript, options.windowWidth, options.windowHeight, ctx);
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
    settings.Validate(problems);
    for (const std::string& problem : problems) Log::Warning("Settings: {}", problem);
    AnalyticsSettings::SetCurrent(std::move(settings));
}

int App::Run(const Options& options) {
    Log::SetLevel(options.logLevel);
    Assets::SetRoot(options.assets.empty() ? Assets::DefaultRoot() : std::filesystem::path(options.assets));
    if (options.checkAssets) return CheckAssets();
    // A broken script stops the program before anything runs or is written.
    if (!PrepareInput(options)) return EXIT_BAD_INPUT_SCRIPT;

    const DataDirectory::Result dataDir = DataDirectory::Prepare(options.dataDir);
    if (!dataDir.error.empty()) {
        Log::Error("{}", dataDir.error);
        return EXIT_NO_DATA_DIR;
    }
    Log::AlsoWriteTo((dataDir.path / "splashrun.log").string());
    DataDirectory::SetCurrent(dataDir.path);
    PrepareAnalytics(options, dataDir.path);
    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dataDir.path / PreferenceStore::FILE_NAME);
    Preferences::Use(store.get());
    Random::InitState(options.seed ? *options.seed : static_cast<uint32_t>(DeviceClock::EpochMilliseconds()));
    GameManagerBase::SetReplaySeed(options.seed ? std::optional<uint64_t>(*options.seed) : std::nullopt);
    LocatorReset::All();
    Time::Reset();

    int exitCode = EXIT_OK;
    std::string error;
    // The window and its GL objects outlive the scene and prefabs that draw with them.
    std::unique_ptr<ScreenOutput> output;
    if (!GameConfig::Instance()) {
        exitCode = EXIT_NO_CONFIG;
    } else if (!(output = ScreenOutput::Open(OutputOptionsOf(options), error))) {
        Log::Error("{}", error);
        exitCode = EXIT_NO_WINDOW;
    } else {
        Scene scene;
        Scene::Activate(&scene);
        // Input first, then the UI that reads it, before any scene object exists.
        scene.GetSystem<InputFeed>();
        scene.GetSystem<UiSystem>();
        if (!SceneLoader::LoadSceneAsset(scene, options.scene)) {
            exitCode = EXIT_BAD_ASSETS;
        } else {
            exitCode = Play(scene, output.get(), options);
            scene.Quit();
        }
        Scene::Activate(nullptr);
    }
    PrefabLibrary::Clear();
    output.reset();
    Preferences::Use(nullptr);
    DataDirectory::SetCurrent({});
    AnalyticsSettings::SetCurrent({});
    Input::Reset();
    return exitCode;
}

}  // namespace splashrun
