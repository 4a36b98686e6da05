#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<Options> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    Options options;
    CLI::App app{"SplashRun: run along the path, aim the water stream, down the enemies, reach the finish."};
    app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time (1/60 s)");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", options.seconds, "Stop after this many game seconds")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", options.dataDir, "Where saved progress and logs live (default $XDG_DATA_HOME/splashrun)");
    app.add_option("--assets", options.assets, "The assets folder (default: the one shipped with the game)");
    app.add_option("--seed", options.seed, "Seed of the game's random source, for repeatable runs");
    app.add_option("--log-level", options.logLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    app.add_flag("--check-assets", options.checkAssets, "Validate every asset, print each problem, exit non-zero on any");
    app.add_option("--scene", options.scene, "Open assets/scenes/NAME.json instead of the game scene");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    return options;
}
