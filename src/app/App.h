#pragma once
// The whole program: command line, data directory, save store, assets, the
// scene and its main loop.
#include "app/CommandLine.h"

class App {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_ASSETS = 2;
    static constexpr int EXIT_NO_DATA_DIR = 3;
    static constexpr int EXIT_NO_CONFIG = 4;
    static constexpr int EXIT_NO_WINDOW = 5;

    static int Main(int argc, char** argv);
    static int Run(const Options& options);

private:
    static int CheckAssets();
};
