/*
 * Follows the win and lose screens along their timelines, reading element scales and the coin
 * label at set moments, then checks what the buttons do. Showing a result opens a screen, and the
 * first matching press answers it: the screen hides and the probe counts one continue or restart.
 * LvlUIInit() returns everything to the hidden state, which lets one test go through several
 * screens. Times are seconds on the fixture's clock, so it has to be restarted along with the
 * screen.
 */
#include "screens/LvlUI.h"

#include "support/LogCapture.h"
#include "support/ResultScreensFixture.h"

#include <climits>
#include <set>
#include <string>

using namespace engine;
using namespace splashrun;

namespace {

using LvlUITest = ResultScreensFixture;

// The continue button stands at canvas (0, -420), the restart button at (0, -300): at half scale
// on a 540x960 screen their centres are these window pixels.
constexpr float BUTTON_X = 270.0f;
// 480 - 420 * 0.5, as window y grows upwards from the bottom edge.
constexpr float CONTINUE_Y = 270.0f;
// 480 - 300 * 0.5.
constexpr float RESTART_Y = 330.0f;

// Skips the leading plus sign, so "+107" gives 107. A label with no number after it makes
// std::stoi throw and fails the test.
int Shown(const std::string& label) { return std::stoi(label.substr(1)); }

TEST_F(LvlUITest, WinScreenGrowsInOrderAndCountsUpToTheExactTotal) {
    struct Case {
        int coins;
    };
    // An ordinary total, nothing to count, and the largest int. A float can't hold INT_MAX exactly
    // and rounds it up to 2147483648, so the last case shows whether the count overflows or misses
    // the exact total.
    for (const Case& c : {Case{107}, Case{0}, Case{INT_MAX}}) {
        SCOPED_TRACE(c.coins);
        // Clears the screen left by the previous case before the clock starts again from zero.
        ui->LvlUIInit();
        RestartClock();
        // The win has already advanced the level index of a fresh install to 1.
        StorageManager::Instance()->SetCurrentLevelIndex(1);
        Money::Instance()->moneyCollectedThisLevel = c.coins;
        ui->ShowLevelComplete();
        EXPECT_EQ(ui->levelComplete->text, "Level 1 Completed!");

        RunUntil(0.95);
        EXPECT_EQ(ScaleOf("ResultScreens/LevelComplete/Headline"), 0.0f) << "the first second is empty";
        EXPECT_EQ(CoinLabel(), "+0") << "the label is written at once";
        RunUntil(1.3);
        // The headline overshoots to 1.2 and settles at 1.0 by 1.6 s. The coin module starts to
        // grow in that same stretch.
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/Headline"), 1.2f, 1e-4f);
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/CoinModule"), 0.0f, 1e-3f) << "just starting";
        RunUntil(1.6);
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/Headline"), 1.0f, 1e-4f);
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/CoinModule"), 1.5f, 1e-4f);
        EXPECT_EQ(ScaleOf("ResultScreens/LevelComplete/Continue"), 0.0f);
        EXPECT_EQ(CoinLabel(), "+0") << "nothing counted before 1.6 s";

        std::set<int> seen;
        int last = 0;
        // The small margin absorbs rounding in the summed frame times, which could otherwise let
        // one frame too many run.
        while (Elapsed() + 1e-6 < 2.25) {
            Frames(1, DT);
            const int value = Shown(CoinLabel());
            EXPECT_GE(value, last) << "the count never goes back";
            last = value;
            seen.insert(value);
        }
        // With no coins the label stays at 0, which can't be below a total of 0, so that case is
        // compared with 1.
        EXPECT_LT(last, c.coins == 0 ? 1 : c.coins) << "still counting at 2.25 s";
        if (c.coins > 100) { EXPECT_GE(seen.size(), 10u) << "intermediate values are shown"; }
        // The count runs from 1.6 s to 2.3 s. At 2.25 s, 0.65 of its 0.7 s have passed, which
        // gives about 99 of 107.
        if (c.coins == 107) { EXPECT_NEAR(Shown(CoinLabel()), 107 * 0.65 / 0.7, 2.0) << "linear count"; }

        RunUntil(2.3);
        EXPECT_EQ(CoinLabel(), "+" + std::to_string(c.coins));
        // The module shrinks back from its peak of 1.5 while the button reaches full size.
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/CoinModule"), 1.35f, 1e-4f);
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/CoinModule/Coins"), 1.0f, 1e-4f);
        EXPECT_NEAR(ScaleOf("ResultScreens/LevelComplete/Continue"), 1.2f, 1e-4f);
        RunUntil(4.0);
        EXPECT_EQ(CoinLabel(), "+" + std::to_string(c.coins)) << "and stays there";
        EXPECT_EQ(ScaleOf("ResultScreens/LevelFailed/Restart"), 0.0f);
    }
}

TEST_F(LvlUITest, LoseScreenShowsOnlyTheRestartButton) {
    ui->ShowLevelFailed();
    RunUntil(0.95);
    EXPECT_EQ(ScaleOf("ResultScreens/LevelFailed/Restart"), 0.0f);
    RunUntil(1.15);
    // Only the start of the growth is checked here; the final size follows at 3 s.
    EXPECT_GT(ScaleOf("ResultScreens/LevelFailed/Restart"), 0.0f);
    RunUntil(3.0);
    EXPECT_NEAR(ScaleOf("ResultScreens/LevelFailed/Restart"), 1.2f, 1e-4f);
    for (const char* hidden : {"ResultScreens/LevelComplete/Headline", "ResultScreens/LevelComplete/CoinModule",
                               "ResultScreens/LevelComplete/Continue"})
        EXPECT_EQ(ScaleOf(hidden), 0.0f) << hidden;
}

TEST_F(LvlUITest, ContinuePressedMidAnimationHidesEverythingAndNothingRegrows) {
    Money::Instance()->moneyCollectedThisLevel = 107;
    ui->ShowLevelComplete();
    // At 1.75 s the button is a third grown, the count halfway.
    Tap(BUTTON_X, CONTINUE_Y, 1.75);
    // Capturing begins after the screen was opened, so the message checked below comes from the
    // press and not from the setup.
    LogCapture log;
    RunUntil(1.85);
    ASSERT_EQ(probe->continues, 1) << "the tap reached the level outcome through the button";
    EXPECT_TRUE(log.Contains("LvlUIInit called"));
    // Hiding the screen doesn't reset the label. It keeps the number it had, which makes a count
    // that is still running easy to notice.
    const int shownAtPress = Shown(CoinLabel());
    // Well past 2.3 s, when the untouched animation would have finished, so a step still pending
    // would have shown itself.
    RunUntil(4.0);
    for (const char* element :
         {"ResultScreens/LevelComplete/Headline", "ResultScreens/LevelComplete/CoinModule",
          "ResultScreens/LevelComplete/CoinModule/Coins", "ResultScreens/LevelComplete/Continue",
          "ResultScreens/LevelFailed/Restart"})
        EXPECT_EQ(ScaleOf(element), 0.0f) << element;
    EXPECT_EQ(Shown(CoinLabel()), shownAtPress) << "the label is no longer rewritten";
}

TEST_F(LvlUITest, EachButtonActsOncePerResultScreen) {
    struct Case {
        const char* what;
        std::function<void(LvlUI&)> act;
        int continues;
        int restarts;
    };
    // Some rows press the button and others call the handler directly. Both routes have to be
    // limited to one answer per screen, and an answer that belongs to the other screen has to be
    // ignored. No frames run in between, so the outcome doesn't depend on how far the buttons have
    // grown.
    const std::vector<Case> cases{
        {"continue twice on one win", [](LvlUI& u) { u.ShowLevelComplete(); u.lvlCompleteButton->Click(); u.lvlCompleteButton->Click(); }, 1, 0},
        {"restart twice on one loss", [](LvlUI& u) { u.ShowLevelFailed(); u.lvlRestartButton->Click(); u.lvlRestartButton->Click(); }, 0, 1},
        {"restart on the win screen", [](LvlUI& u) { u.ShowLevelComplete(); u.RestartThisLvl(); }, 0, 0},
        {"continue on the lose screen", [](LvlUI& u) { u.ShowLevelFailed(); u.ContinueToNextLevel(); }, 0, 0},
        {"either with no screen up", [](LvlUI& u) { u.ContinueToNextLevel(); u.RestartThisLvl(); }, 0, 0},
        {"a win, then a loss, each answered",
         [](LvlUI& u) { u.ShowLevelComplete(); u.ContinueToNextLevel(); u.ShowLevelFailed(); u.RestartThisLvl(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed between cases because some leave their screen unanswered, and that screen would
        // still accept a press in the next case.
        ui->LvlUIInit();
        probe->continues = probe->restarts = 0;
        c.act(*ui);
        EXPECT_EQ(probe->continues, c.continues);
        EXPECT_EQ(probe->restarts, c.restarts);
    }
}

TEST_F(LvlUITest, RestartTappedOnTheLoseScreenHidesIt) {
    ui->ShowLevelFailed();
    Tap(BUTTON_X, RESTART_Y, 1.5);
    RunUntil(1.6);
    EXPECT_EQ(probe->restarts, 1);
    // By 3 s an unanswered lose screen shows this button at 1.2, so 0 means that the growth was
    // stopped for good.
    RunUntil(3.0);
    EXPECT_EQ(ScaleOf("ResultScreens/LevelFailed/Restart"), 0.0f);
}

}  // namespace
