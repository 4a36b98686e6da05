// The level start-up, the A/B draw and analytics seen from outside, through
// the real binary and the files it leaves in the data directory.
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/wait.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// One JSON value per line, in file order. A malformed line makes parse throw and so fails the
// test, while a file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Events(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Builds a parameter as the journal stores it. Comparing whole arrays of these also checks the
// order, the types and that no extra parameter is present.
nlohmann::json Typed(const std::string& key, const std::string& type, const nlohmann::json& value) {
    return {{"key", key}, {"type", type}, {"value", value}};
}

// The search moves on by one character, so overlapping hits count: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

const fs::path ASSETS = fs::path(SPLASHRUN_SOURCE_DIR) / "assets";

TEST(FirstLaunchAppTest, AFreshInstallReportsLevelOneOnceAfterTheActivationWithItsStoredVariant) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    const GameRun run = RunGame("--headless --frames 2 --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Starts outside the valid values, so a variant that was never read fails the check below.
    int variant = -1;
    {
        auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        // The key's presence is checked on its own because 0 is a valid variant, so the value
        // alone would not prove that a draw was stored.
        ASSERT_TRUE(store->HasKey("GameConfigVariant"));
        variant = store->GetInt("GameConfigVariant");
    }
    ASSERT_TRUE(variant == 0 || variant == 1) << variant;

    const auto events = Events(data / "analytics.jsonl");
    // Three events per launch is the stride that the later index arithmetic rests on.
    ASSERT_EQ(events.size(), 3u) << run.output;
    EXPECT_EQ(events[0]["service"], "progression");
    EXPECT_EQ(events[0]["kind"], "progression");
    EXPECT_EQ(events[0]["name"], "Start");
    EXPECT_EQ(events[0]["parameters"],
              nlohmann::json::array({Typed("progression01", "text", "Level - 1"),
                                     Typed("progression02", "text", "GameConfiVer - " + std::to_string(variant)),
                                     Typed("score", "integer", 0)}));
    EXPECT_EQ(events[1]["service"], "event");
    EXPECT_EQ(events[1]["kind"], "activation");
    EXPECT_EQ(events[2]["name"], "LevelStart");
    EXPECT_EQ(events[2]["parameters"], nlohmann::json::array({Typed("CurrentLevelIndex", "integer", 1),
                                                              Typed("CoinsScore", "integer", 0),
                                                              Typed("CurrentGameConfiVer", "integer", variant)}));
    // All events of one launch share a session, which is what lets the next launch be told apart
    // further down.
    for (const auto& e : events) EXPECT_EQ(e["session"], events[0]["session"]);

    // The next launch keeps the variant (0 included) and appends a new session.
    for (int launch = 0; launch < 3; ++launch) {
        ASSERT_EQ(RunGame("--headless --frames 2 --data-dir " + data.string()).exitCode, 0);
    }
    const auto later = Events(data / "analytics.jsonl");
    // The file is appended to, not replaced: four launches of three events each make 12.
    ASSERT_EQ(later.size(), 12u);
    // Index 3 is the first event of the second launch.
    EXPECT_NE(later[3]["session"], events[0]["session"]);
    // Indexes 5, 8 and 11 are the LevelStart events of the second, third and fourth launches;
    // parameter 2 in each is CurrentGameConfiVer.
    for (size_t i = 5; i < later.size(); i += 3)
        EXPECT_EQ(later[i]["parameters"][2]["value"], variant) << "the install keeps its variant";
}

TEST(FirstLaunchAppTest, AnUnwritableAnalyticsFileNeitherStopsNorChangesTheGame) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    // A folder standing where the file belongs makes every attempt to open it for writing fail,
    // whatever rights the test runs with.
    fs::create_directories(data / "analytics.jsonl");
    const GameRun run = RunGame("--headless --frames 30 --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("30 frames"), std::string::npos) << run.output;
    // Exactly one message over thirty frames: the failure is reported, but not again for each
    // event or frame.
    EXPECT_EQ(Count(run.output, "Analytics: cannot write"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "GameManager - LevelStarted"), 1) << run.output;
}

TEST(FirstLaunchAppTest, BadWeightsAndNoLevelsAreAssetErrorsThatStopARun) {
    TempDirectory temp;
    const fs::path assets = temp / "assets";
    // The edits go into a copy, so the source tree's assets stay as they are for the other tests.
    fs::copy(ASSETS, assets, fs::copy_options::recursive);
    // Replaces the first occurrence of `from`. The ASSERT leaves only this lambda, so text that is
    // not found marks the test as failed while the rest of the body still runs.
    auto rewrite = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The whole text is in memory before the output stream truncates the file, and the
        // temporary stream flushes and closes at the end of the statement, before the game reads
        // it.
        std::ofstream(file) << text;
    };
    // 60 + 30 gives the 90 named in the expected message.
    rewrite(assets / "scenes" / "Game.json", R"("dropChance": [50, 50])", R"("dropChance": [60, 30])");
    {
        // Whatever levels ship, empty the list.
        const fs::path config = assets / "config" / "GameConfig.json";
        std::ifstream in(config);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t list = text.find(R"("LevelPrefabs": [)");
        ASSERT_NE(list, std::string::npos);
        const size_t open = text.find('[', list);
        // Cuts from the opening bracket to the first closing one, both included, hence the + 1.
        // This holds as long as no entry in the list contains a bracket of its own.
        text.replace(open, text.find(']', open) - open + 1, "[]");
        std::ofstream(config) << text;
    }
    // Both broken files are checked in one run, so the first error must not hide the second.
    const GameRun check = RunGame("--check-assets --assets " + assets.string());
    EXPECT_EQ(check.exitCode, 2) << check.output;
    for (const char* expected :
         {"scenes/Game.json: $.objects[1].components[0].dropChance: the weights sum to 90, not 100",
          "config/GameConfig.json: $.Levels.LevelPrefabs: no level templates"}) {
        EXPECT_NE(check.output.find(expected), std::string::npos) << "missing: " << expected << "\n" << check.output;
    }

    // A run on such assets stops before it starts, rather than show an empty world.
    const GameRun run = RunGame("--headless --frames 10 --assets " + assets.string() + " --data-dir " +
                               (temp / "data").string());
    // The same exit code as the asset check, with each error printed once even though this is an
    // ordinary run.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(Count(run.output, "[error] scenes/Game.json: $.objects[1].components[0].dropChance"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "[error] config/GameConfig.json: $.Levels.LevelPrefabs"), 1) << run.output;
    EXPECT_EQ(run.output.find("Ran scene"), std::string::npos) << run.output;
    // The data directory is passed but never created by the test, so its absence shows that the
    // run stopped before touching the disk there.
    EXPECT_FALSE(fs::exists(temp / "data")) << "nothing is written before the assets are known good";
}

}  // namespace
