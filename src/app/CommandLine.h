#pragma once
// Every flag of `splashrun`, parsed once at start-up.
#include <optional>
#include <string>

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
};

class CommandLine {
public:
    // Returns the options, or the exit code when the program should stop now
    // (--help, a bad flag).
    static std::optional<Options> Parse(int argc, char** argv, int& exitCode);
};
