#include "app/App.h"

#include "core/GameConfig.h"
#include "core/LocatorReset.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/assets/SceneLoader.h"
#include "platform/clock/DeviceClock.h"
#include "platform/log/Log.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"

#include <cstdio>

namespace {
constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
constexpr double DEFAULT_HEADLESS_SECONDS = 5.0;
}  // namespace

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

int App::Run(const Options& options) {
    Log::SetLevel(options.logLevel);
    Assets::SetRoot(options.assets.empty() ? Assets::DefaultRoot() : std::filesystem::path(options.assets));
    if (options.checkAssets) return CheckAssets();

    const DataDirectory::Result dataDir = DataDirectory::Prepare(options.dataDir);
    if (!dataDir.error.empty()) {
        Log::Error("{}", dataDir.error);
        return EXIT_NO_DATA_DIR;
    }
    Log::AlsoWriteTo((dataDir.path / "splashrun.log").string());
    std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(dataDir.path / PreferenceStore::FILE_NAME);
    PlayerPrefs::Use(store.get());
    Random::InitState(options.seed ? *options.seed : static_cast<uint32_t>(DeviceClock::EpochMilliseconds()));
    LocatorReset::All();
    Time::Reset();

    int exitCode = EXIT_OK;
    {
        if (!GameConfig::Instance()) {
            exitCode = EXIT_NO_CONFIG;
        } else {
            Scene scene;
            Scene::SetActive(&scene);
            if (!SceneLoader::LoadSceneAsset(scene, options.scene)) {
                exitCode = EXIT_BAD_ASSETS;
            } else {
                if (!options.headless) Log::Warning("No window in this build yet: running headless");
                MainLoop loop(scene);
                const double seconds = options.seconds.value_or(options.frames ? 1e12 : DEFAULT_HEADLESS_SECONDS);
                const long long frames = options.frames.value_or(static_cast<int>(seconds / HEADLESS_FRAME_TIME + 0.5));
                long long ran = 0;
                while (ran < frames && Time::timeAsDouble() + 1e-9 < seconds) {
                    loop.RunFrame(HEADLESS_FRAME_TIME);
                    ++ran;
                }
                std::printf("Ran scene \"%s\": %lld frames, %.2f game seconds, %zu objects\n", options.scene.c_str(),
                            ran, Time::timeAsDouble(), scene.objectCount());
                scene.Quit();
            }
            Scene::SetActive(nullptr);
        }
        PrefabLibrary::Clear();
    }
    PlayerPrefs::Use(nullptr);
    return exitCode;
}
