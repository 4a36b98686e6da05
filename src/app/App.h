#pragma once
// The whole program: command line, data directory, save store, assets, the
// scene and its main loop.
#include "app/CommandLine.h"

#include <filesystem>
#include <memory>

namespace engine {
class AudioDevice;
class Scene;
class ScreenOutput;
}  // namespace engine

namespace splashrun {
using namespace engine;


class App {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_ASSETS = 2;
    static constexpr int EXIT_NO_DATA_DIR = 3;
    static constexpr int EXIT_NO_CONFIG = 4;
    static constexpr int EXIT_NO_WINDOW = 5;
    static constexpr int EXIT_BAD_INPUT_SCRIPT = 6;
    static constexpr int EXIT_NO_SCREENSHOT = 7;
    static constexpr int EXIT_SIGNAL_BASE = 128;   // + the signal that stopped the run: 130 for Ctrl-C
    static constexpr const char* LOG_FILE_NAME = "splashrun.log";

    static int Main(int argc, char** argv);
    static int Run(const Options& options);

private:
    static int CheckAssets();
    // Runs the --check-assets checks and logs what fails; false when any does.
    static bool AssetsUsable();
    // Opens the window (or the off-screen picture) and runs the frames.
    static int Play(Scene& scene, ScreenOutput* output, const Options& options);
    // The window's sound; none (with one warning line) when no device opens.
    static std::unique_ptr<AudioDevice> OpenAudio();
    // Sets the screen size and installs --input-script; false (with one
    // error line per problem) when the script is broken.
    static bool PrepareInput(const Options& options);
    // settings.json in the data directory, then the command line over it; one warning per problem.
    static void PrepareAnalytics(const Options& options, const std::filesystem::path& dataDir);
};

}  // namespace splashrun
