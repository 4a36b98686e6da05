// The bot plays both template scenes headless: each run ends with one
// template line, the level it completed is stored, and a template outcome
// counts as a level outcome for --levels.
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <regex>

using namespace engine;

namespace {

TEST(TemplateAutoplayAppTest, TheBotWinsEachTemplateSceneCollectingGemsAndTheLevelIsStored) {
    static const std::regex line(
        R"((^|\n)template outcome=win resources=(\d+) stars=(\d+) game_seconds=\d+\.\d wallet=(-?\d+)\n)");
    for (const char* scene : {"Template", "TemplateSpline"}) {
        TempDirectory temp;
        const auto data = temp.Path() / "data";
        // More levels than the template holds: its one outcome still ends the run.
        const GameRun run = RunGame(std::string("--headless --autoplay --levels 3 --seed 1 --log-level warning --scene ") +
                                    scene + " --data-dir " + data.string());
        ASSERT_EQ(run.exitCode, 0) << scene << "\n" << run.output;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.output, m, line)) << scene << "\n" << run.output;
        EXPECT_GE(std::stoi(m[2]), 10) << scene << ": most of the 15 or 16 gems";
        EXPECT_EQ(std::stoi(m[3]), 3) << scene;
        EXPECT_EQ(std::stoi(m[4]), 0) << scene << ": the template moves no coins";
        auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        EXPECT_EQ(store->GetInt("HighScoreLevelIndex"), 1) << scene << ": next reported the level once";

        const GameRun again = RunGame(std::string("--headless --autoplay --seed 1 --log-level warning --scene ") + scene +
                                      " --data-dir " + data.string());
        ASSERT_TRUE(std::regex_search(again.output, m, line)) << scene << " ends by itself\n" << again.output;
        store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        EXPECT_EQ(store->GetInt("HighScoreLevelIndex"), 2) << scene;
    }
}

}  // namespace
