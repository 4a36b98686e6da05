/*
 * Steps the blackout panel through its fades on a controlled clock, reading the panel's alpha and
 * whether the tutorial overlay is active. A fade-in ends at alpha 1; a fade-out ends at 0 and only
 * then brings the overlay back. Starting either one must end the other.
 */
#include "screens/UISmoothBlackout.h"

#include "support/ResultScreensFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using UISmoothBlackoutTest = ResultScreensFixture;

TEST_F(UISmoothBlackoutTest, FadesInThenOutAndBringsTheOverlayBackAtTheEnd) {
    ASSERT_EQ(blackout->time, 0.5f) << "the shipped fade time the steps below count on";
    EXPECT_EQ(PanelAlpha(), 0.0f);
    blackout->SmoothBlackout();
    RunUntil(0.25);
    EXPECT_GT(PanelAlpha(), 0.0f);
    EXPECT_LT(PanelAlpha(), 1.0f);
    RunUntil(0.5);
    EXPECT_EQ(PanelAlpha(), 1.0f);
    // Waits at full black until 2.0, so the fade-out of 0.5 s should end at 2.5, the time checked
    // below.
    RunUntil(2.0);

    blackout->DisableSmoothBlackout();
    float last = PanelAlpha();
    // The limit of 3.0 ends the loop if the panel never clears; the time check after it then
    // fails.
    while (PanelAlpha() > 0.0f && Time::SecondsExact() < 3.0) {
        EXPECT_FALSE(tutorial->IsActiveSelf()) << "the overlay waits for the end of the fade";
        Frames(1, DT);
        EXPECT_LE(PanelAlpha(), last);
        last = PanelAlpha();
    }
    EXPECT_NEAR(Time::SecondsExact(), 2.5, 1e-3) << "the fade-out takes its time";
    EXPECT_TRUE(tutorial->IsActiveSelf()) << "on the frame the panel is clear";
}

TEST_F(UISmoothBlackoutTest, ANewFadeStopsTheRunningOne) {
    struct Case {
        const char* what;
        bool firstIn;
        float endAlpha;
        bool overlayBack;
    };
    for (const Case& c : {Case{"fade-out during a fade-in", true, 0.0f, true},
                          Case{"fade-in during a fade-out", false, 1.0f, false}}) {
        SCOPED_TRACE(c.what);
        tutorial->Activate(false);
        blackout->panel->color.a = c.firstIn ? 0.0f : 1.0f;
        // Each case counts from zero again, so 0.25 is halfway through the first fade both times.
        RestartClock();
        if (c.firstIn) blackout->SmoothBlackout();
        else blackout->DisableSmoothBlackout();
        RunUntil(0.25);
        const float turn = PanelAlpha();
        ASSERT_GT(turn, 0.0f);
        ASSERT_LT(turn, 1.0f);
        if (c.firstIn) blackout->DisableSmoothBlackout();
        else blackout->SmoothBlackout();
        float last = turn;
        // The turn comes at 0.25, so 1.5 leaves time for the second fade to finish and for a first
        // fade left running to show itself.
        while (Elapsed() < 1.5) {
            Frames(1, DT);
            // One fade only: the alpha moves one way from the turn on.
            if (c.firstIn) EXPECT_LE(PanelAlpha(), last);
            else EXPECT_GE(PanelAlpha(), last);
            last = PanelAlpha();
        }
        EXPECT_EQ(PanelAlpha(), c.endAlpha);
        EXPECT_EQ(tutorial->IsActiveSelf(), c.overlayBack) << "a stopped fade-out never brings the overlay back";
    }
}

}  // namespace
