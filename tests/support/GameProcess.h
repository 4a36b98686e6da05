#pragma once
// Runs the real splashrun binary and collects what it printed.
#include <string>


struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the binary's path in the shell command (an environment, a wrapper).
GameRun RunGame(const std::string& arguments, const std::string& prefix = "");
