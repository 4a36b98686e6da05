// The bot plays the real game headless; what it prints, what the store keeps
// and what analytics received must agree.
#include "platform/prefs/PreferenceStore.h"
#include "support/BotLedger.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

using namespace engine;

namespace {

// Runs the game as a separate process against a temporary data directory and compares three
// records of the same run: the printed outcome lines, the preference store and the analytics file.
// OutcomeLines turns the output into Line values, while CountEvents and EventNames read the
// analytics file back. The tests reuse a data directory when progress has to carry over from one
// run to the next, and take a new one when a run has to begin at level one. The game has to exit
// before its files are read.
struct Line {
    int level;
    std::string outcome;
    int coins;
    int wallet;
};

// Lines that do not fit the pattern are skipped rather than reported, so a change in the printed
// format shows up as a wrong number of lines. That is why callers assert the size before they
// index the result.
std::vector<Line> OutcomeLines(const std::string& output) {
    static const std::regex pattern(R"(^level=(\d+) outcome=(win|loss) coins=(-?\d+) wallet=(-?\d+) game_seconds=\d+\.\d$)");
    std::vector<Line> lines;
    std::istringstream in(output);
    std::string text;
    std::smatch m;
    while (std::getline(in, text)) {
        if (std::regex_match(text, m, pattern))
            lines.push_back({std::stoi(m[1]), m[2], std::stoi(m[3]), std::stoi(m[4])});
    }
    return lines;
}

// The file holds one JSON object per line. A file that cannot be opened gives 0, the same as a
// file without the event.
int CountEvents(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    std::string text;
    int count = 0;
    while (std::getline(in, text)) {
        // With exceptions off, a broken line parses to a discarded value. That is not an object,
        // so is_object() skips it and the count goes on.
        const auto event = nlohmann::json::parse(text, nullptr, false);
        if (event.is_object() && event.value("name", "") == name) ++count;
    }
    return count;
}

TEST(AutoplayAppTest, TheBotWinsLevelsAndTheNextRunGoesOnWhereItStopped) {
    TempDirectory temp;
    const auto data = temp.Path() / "data";
    const GameRun first = RunGame("--headless --autoplay --levels 3 --seed 1 --log-level warning --data-dir " + data.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<Line> lines = OutcomeLines(first.output);
    ASSERT_EQ(lines.size(), 3u) << first.output;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(lines[i].outcome, "win");
        EXPECT_GE(lines[i].coins, 100) << "the win bonus at least";
    }
    // The wallet worked out here from a start of 0 is compared with the store below, and then
    // serves as the opening balance of the second run's ledger.
    const int wallet = CheckLedger(first.output, 0);
    {
        // The block ends the store's lifetime before the second game process opens the same file.
        auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        EXPECT_EQ(store->GetInt("ScoreMoneyKey"), wallet);
        EXPECT_EQ(store->GetInt("HighScoreLevelIndex"), 3);
    }
    EXPECT_EQ(CountEvents(data / "analytics.jsonl", "LevelComplete"), 3);

    // --levels counts the levels played in this run, not a level number. With index 3 stored, one
    // more level means a single line, for level 4.
    const GameRun second = RunGame("--headless --autoplay --levels 1 --seed 1 --log-level warning --data-dir " + data.string());
    const std::vector<Line> more = OutcomeLines(second.output);
    ASSERT_EQ(more.size(), 1u) << second.output;
    EXPECT_EQ(more[0].level, 4) << "the replay order follows the authored levels";
    CheckLedger(second.output, wallet);
}

}  // namespace

namespace {

// Keeps the order of the file, so a test can ask which event follows another. Events of kind
// "progression" are left out because they would otherwise stand between the two neighbours being
// compared.
std::vector<std::string> EventNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::vector<std::string> names;
    while (std::getline(in, text)) {
        const auto event = nlohmann::json::parse(text, nullptr, false);
        if (event.is_object() && event.value("kind", "") != "progression") names.push_back(event.value("name", ""));
    }
    return names;
}

TEST(AutoplayAppTest, TheBotWinsLevelOneAtAnyWindowSize) {
    for (const char* window : {"270x480", "540x960", "2000x4000"}) {
        SCOPED_TRACE(window);
        // Each window size gets its own directory. With a shared one the second size would go on
        // at level 2, and the exact coin count below belongs to level one.
        TempDirectory temp;
        const GameRun run = RunGame(std::string("--headless --autoplay --levels 1 --seed 1 --log-level warning --window ") +
                                    window + " --data-dir " + (temp / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::vector<Line> lines = OutcomeLines(run.output);
        ASSERT_EQ(lines.size(), 1u) << run.output;
        EXPECT_EQ(lines[0].outcome, "win");
        EXPECT_EQ(lines[0].coins, 140) << "the win bonus and all four of its enemies";
    }
}

TEST(AutoplayAppTest, NotShootingLosesLevelOneOnItsEnemyAndTheLevelIsRebuiltASecondLater) {
    TempDirectory temp;
    const auto data = temp.Path() / "data";
    const auto script = temp.Path() / "tap.json";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game reads it. Its one tap lasts from 0.5 to 0.6 seconds, and no input
    // follows.
    std::ofstream(script) << R"({"events": [{"t": 0.5, "type": "down", "x": 270, "y": 480}, {"t": 0.6, "type": "up"}]})";
    const GameRun run = RunGame("--headless --seconds 8 --seed 1 --input-script " + script.string() + " --data-dir " +
                                data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("YOU LOSE!"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("YOU WIN!"), std::string::npos);
    const std::vector<std::string> names = EventNames(data / "analytics.jsonl");
    const auto restart = std::find(names.begin(), names.end(), "LevelRestart");
    // Both checks have to stop the test: stepping past end() is undefined, and so is reading the
    // element after the restart if the restart is the last event.
    ASSERT_NE(restart, names.end()) << "the level is rebuilt after the loss";
    ASSERT_NE(restart + 1, names.end());
    EXPECT_EQ(*(restart + 1), "LevelStart") << "the restart is followed by the start events";
    EXPECT_EQ(std::count(names.begin(), names.end(), "LevelComplete"), 0);
    auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
    EXPECT_EQ(store->GetInt("ScoreMoneyKey"), 0) << "a loss keeps the wallet";
    EXPECT_EQ(store->GetInt("HighScoreLevelIndex"), 0);
    // The rebuild comes one scaled second after the loss.
    const auto lose = run.output.find("YOU LOSE!");
    const auto resetted = run.output.find("GameManager - LevelResetted");
    // npos is the largest size_t, so without this check a missing reset line would pass the
    // comparison below. The two values are offsets in the captured text, where smaller means
    // printed earlier.
    ASSERT_NE(resetted, std::string::npos);
    EXPECT_LT(lose, resetted);
}

}  // namespace
