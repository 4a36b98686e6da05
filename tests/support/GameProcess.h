#pragma once
// Runs the real splashrun binary and collects what it printed.
#include <string>


struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

GameRun RunGame(const std::string& arguments);
