#pragma once
// Every flag of `splashrun`, parsed once at start-up.
#include "platform/clock/DeviceClock.h"

#include <optional>
#include <string>
#include <vector>

namespace splashrun {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::string assets;
    std::optional<unsigned> seed;
    std::string logLevel = "info";
    bool checkAssets = false;
    std::string scene = "Game";
    std::string inputScript;
    int windowWidth = 540;   // pixels; also the screen a headless run pretends to have
    int windowHeight = 960;
    bool autoplay = false;
    std::optional<int> levels;  // stop after this many level outcomes
    float botSkill = 1.0f;      // 1 plays as well as the bot can; 0 reacts slowly and aims loosely
    std::string analyticsEndpoint;  // overrides the data directory's settings.json
    std::string analyticsFormat;    // "json" or "clickhouse"; empty: the settings file's
    std::vector<std::string> screenshots;  // PNG paths
    std::vector<double> screenshotAt;       // game seconds, one per screenshot (or one for all)
    // The device clock's local time at the start; it then moves with the game's unscaled time.
    std::optional<engine::LocalDateTime> clock;
    bool devKeys = false;  // the developer keys and buttons work
};

class CommandLine {
public:
    static constexpr int EXIT_BAD_COMMAND_LINE = 64;  // the usual code for a usage error

    // Returns the options, or the exit code when the program should stop now
    // (--help, a bad flag).
    static std::optional<Options> Parse(int argc, char** argv, int& exitCode);
};

}  // namespace splashrun
