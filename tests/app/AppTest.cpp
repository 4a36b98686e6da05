// Runs the real binary the way a player or a designer would.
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

struct Result {
    int exitCode;
    std::string output;
};

Result RunGame(const std::string& arguments) {
    const std::string command = std::string(SPLASHRUN_BINARY) + " " + arguments + " 2>&1";
    Result result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

const std::filesystem::path ASSETS = std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets";

TEST(AppTest, HeadlessRunPlaysTheSceneAndMakesAPrivateDataDirectory) {
    TempDirectory temp;
    const auto dataDir = temp.Path() / "fresh" / "data";
    const Result run = RunGame("--headless --frames 100 --data-dir " + dataDir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("100 frames"), std::string::npos) << run.output;
    struct stat info{};
    ASSERT_EQ(stat(dataDir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "preferences.sqlite3"));
}

TEST(AppTest, AnUncreatableDataDirectoryIsAClearErrorNotACrash) {
    TempDirectory temp;
    std::ofstream(temp.Path() / "file") << "x";
    const Result run = RunGame("--headless --frames 1 --data-dir " + (temp.Path() / "file" / "sub").string());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
}

TEST(AppTest, CheckAssetsPassesOnTheShippedTreeAndNamesFileAndPathOnABrokenCopy) {
    const Result clean = RunGame("--check-assets --assets " + ASSETS.string());
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("0 problems"), std::string::npos) << clean.output;

    TempDirectory temp;
    const auto broken = temp.Path() / "assets";
    std::filesystem::copy(ASSETS, broken, std::filesystem::copy_options::recursive);
    std::ofstream(broken / "config" / "Broken.json") << "{\"type\": \"GameConfig\", oops";
    std::ofstream(broken / "scenes" / "Bad.json")
        << R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "NoSuchThing"},)"
        << R"( {"type": "StorageManager", "_currentMoneyIndex": "lots", "colour": 1}]}]})";
    const Result bad = RunGame("--check-assets --assets " + broken.string());
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    for (const char* expected : {"config/Broken.json: $: not valid JSON",
                                 "scenes/Bad.json: $.objects[0].components[0].type: unknown component type \"NoSuchThing\"",
                                 "scenes/Bad.json: $.objects[0].components[1]._currentMoneyIndex: expected a whole number",
                                 "scenes/Bad.json: $.objects[0].components[1].colour: unknown field of StorageManager"}) {
        EXPECT_NE(bad.output.find(expected), std::string::npos) << "missing: " << expected << "\n" << bad.output;
    }
}

TEST(AppTest, MissingGameConfigStopsStartUpWithItsErrorLine) {
    TempDirectory temp;
    const auto assets = temp.Path() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy(ASSETS / "scenes" / "Game.json", assets / "scenes" / "Game.json");
    const Result run = RunGame("--headless --frames 5 --assets " + assets.string() + " --data-dir " +
                               (temp.Path() / "d").string());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("There are no objects of type GameConfig"), std::string::npos) << run.output;
}

}  // namespace
