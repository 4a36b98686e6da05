// Runs the real binary the way a player or a designer would.
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>


namespace {

// Tests only read or copy this tree; the one that needs damaged assets spoils a copy in its
// temporary directory.
const std::filesystem::path ASSETS = std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets";

// Neither "fresh" nor "data" exists yet, so the game has to create both levels itself.
TEST(AppTest, HeadlessRunPlaysTheSceneAndMakesAPrivateDataDirectory) {
    TempDirectory temp;
    const auto dataDir = temp.Path() / "fresh" / "data";
    const GameRun run = RunGame("--headless --frames 100 --data-dir " + dataDir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("100 frames"), std::string::npos) << run.output;
    struct stat info{};
    ASSERT_EQ(stat(dataDir.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. What is left must be 0700: full
    // access for the owner and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "preferences.sqlite3"));
}

// The parent of the requested directory is a regular file, so creating it fails whatever rights
// the user running the test has.
TEST(AppTest, AnUncreatableDataDirectoryIsAClearErrorNotACrash) {
    TempDirectory temp;
    std::ofstream(temp.Path() / "file") << "x";
    const GameRun run = RunGame("--headless --frames 1 --data-dir " + (temp.Path() / "file" / "sub").string());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
}

TEST(AppTest, CheckAssetsPassesOnTheShippedTreeAndNamesFileAndPathOnABrokenCopy) {
    const GameRun clean = RunGame("--check-assets --assets " + ASSETS.string());
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("0 problems"), std::string::npos) << clean.output;

    // The two added files hold four separate problems, and one run must name them all. The
    // unreadable config may not stop the check before it reaches the scene, nor may the unknown
    // first component hide the two bad fields of the second.
    TempDirectory temp;
    const auto broken = temp.Path() / "assets";
    std::filesystem::copy(ASSETS, broken, std::filesystem::copy_options::recursive);
    std::ofstream(broken / "config" / "Broken.json") << "{\"type\": \"GameConfig\", oops";
    // The two raw strings join into one document. NoSuchThing becomes components[0] and
    // StorageManager components[1], which are the indices the expected paths use.
    std::ofstream(broken / "scenes" / "Bad.json")
        << R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "NoSuchThing"},)"
        << R"( {"type": "StorageManager", "_currentMoneyIndex": "lots", "colour": 1}]}]})";
    const GameRun bad = RunGame("--check-assets --assets " + broken.string());
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    for (const char* expected : {"config/Broken.json: $: not valid JSON",
                                 "scenes/Bad.json: $.objects[0].components[0].type: unknown component type \"NoSuchThing\"",
                                 "scenes/Bad.json: $.objects[0].components[1]._currentMoneyIndex: expected a whole number",
                                 "scenes/Bad.json: $.objects[0].components[1].colour: unknown field of StorageManager"}) {
        EXPECT_NE(bad.output.find(expected), std::string::npos) << "missing: " << expected << "\n" << bad.output;
    }
}

// Only the scene file is copied, so the tree has a scene to load but no config directory, and
// start-up must end with exit code 4 rather than play with defaults.
TEST(AppTest, MissingGameConfigStopsStartUpWithItsErrorLine) {
    TempDirectory temp;
    const auto assets = temp.Path() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy(ASSETS / "scenes" / "Game.json", assets / "scenes" / "Game.json");
    const GameRun run = RunGame("--headless --frames 5 --assets " + assets.string() + " --data-dir " +
                               (temp.Path() / "d").string());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("There are no objects of type GameConfig"), std::string::npos) << run.output;
}

}  // namespace

namespace {

// Goes through a bad script, a good script and a bad window size in turn. The first two share a
// data directory, so the check that it does not exist has to come before the good run, which may
// create it.
TEST(AppTest, ABrokenInputScriptStopsTheRunBeforeItStartsAndAGoodOneRuns) {
    TempDirectory temp;
    const auto bad = temp.Path() / "bad.json";
    // Two mistakes in one script: x 2000 lies beyond the 540 wide window, and the second event's
    // time of 0.2 falls before the first one's 0.5. Both must be reported in the same run, each
    // with its own path.
    std::ofstream(bad) << R"({"events": [{"t": 0.5, "type": "down", "x": 2000, "y": 300}, {"t": 0.2, "type": "up"}]})";
    const auto dataDir = temp.Path() / "data";
    const GameRun broken = RunGame("--headless --frames 10 --window 540x960 --input-script " + bad.string() +
                                  " --data-dir " + dataDir.string());
    EXPECT_EQ(broken.exitCode, 6) << broken.output;
    for (const std::string& expected : {bad.string() + ": $.events[0].x: x 2000 is outside the window (0 to 540)",
                                       bad.string() + ": $.events[1].t: t 0.2 comes before the previous event's 0.5"}) {
        EXPECT_NE(broken.output.find(expected), std::string::npos) << "missing: " << expected << "\n" << broken.output;
    }
    // The good run's output is checked for its frame count; here even the start of the summary
    // line must be absent, so no frames were played before the refusal.
    EXPECT_EQ(broken.output.find("Ran scene"), std::string::npos) << broken.output;
    EXPECT_FALSE(std::filesystem::exists(dataDir)) << "nothing is written before the script is known good";

    const auto good = temp.Path() / "good.json";
    // Times rise from 0.1 to 0.4 and the press lies within the window. The "up" and "key" events
    // carry no position, which must be accepted.
    std::ofstream(good) << R"({"events": [{"t": 0.1, "type": "down", "x": 270, "y": 300}, {"t": 0.3, "type": "up"},
                                         {"t": 0.4, "type": "key", "key": "c"}]})";
    const GameRun run = RunGame("--headless --frames 30 --input-script " + good.string() + " --data-dir " +
                               dataDir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("30 frames"), std::string::npos) << run.output;

    // A width without a height is refused. Only a nonzero exit code is required here, while the
    // message must state the expected form.
    const GameRun badWindow = RunGame("--headless --frames 1 --window 540 --data-dir " + dataDir.string());
    EXPECT_NE(badWindow.exitCode, 0);
    EXPECT_NE(badWindow.output.find("expected WIDTHxHEIGHT"), std::string::npos) << badWindow.output;
}

}  // namespace
