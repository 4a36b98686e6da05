// The tutorial hand in the shipped game: the tap on the start screen, the
// drag-to-aim after idling in a run, never over a result or the blackout.
#include "gameplay/PlayerController.h"
#include "platform/ui/Image.h"
#include "screens/LvlUI.h"
#include "support/GameSceneFixture.h"
#include "tutorial/TutorialCursor.h"

using namespace engine;
using namespace splashrun;

namespace {

class TutorialStageTest : public GameSceneFixture {
protected:
    static constexpr const char* HAND = "Tutorial Canvas/Hand Holder/Hand";

    void SetUp() override {
        Launch();
        cursor = Object("Tutorial Canvas").FindComponent<TutorialCursor>();
        player = Object("Player").FindComponent<PlayerController>();
        results = Object("ResultScreens").FindComponent<LvlUI>();
        blackout = Object("ResultScreens/Blackout").FindComponent<Image>();
        ASSERT_TRUE(cursor && player && results && blackout);
    }
    bool HandShown() { return Object(HAND).IsActiveInTree(); }
    // Runs `seconds`; true when the hand showed on some frame of it.
    bool HandShowsWithin(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / DT); ++i) {
            Frames(1);
            if (HandShown()) return true;
        }
        return false;
    }

    TutorialCursor* cursor = nullptr;
    PlayerController* player = nullptr;
    LvlUI* results = nullptr;
    Image* blackout = nullptr;
};

TEST_F(TutorialStageTest, StartScreenTapsThenAnIdleRunShowsTheAimDragAndAimingKeepsItAway) {
    ASSERT_TRUE(Object("Tutorial Canvas/Tutorial Overlay").IsActiveInTree());
    EXPECT_TRUE(HandShowsWithin(1.5)) << "the start screen shows the tap at once";
    EXPECT_EQ(cursor->tutorialIndex, 0);

    // A level with nothing that ends the run, so the run outlasts the idling.
    for (const char* tag : {"Enemy", "Obstacle"}) {
        for (SceneObject* danger : scene->FindAllWithTag(tag, true)) danger->tag = "Untagged";
    }
    Tap("Tutorial Canvas/Tutorial Overlay");
    EXPECT_FALSE(HandShown()) << "the tap that starts the run takes the hand away";
    Seconds(0.2);
    ASSERT_TRUE(player->isPlayerControlActive);

    // Idle: the drag-to-aim comes after 1.5 s without aiming and its appearance (1 s).
    EXPECT_FALSE(HandShowsWithin(2.3)) << "not before the idle time and the appearance";
    EXPECT_TRUE(HandShowsWithin(0.5)) << "an idle run shows the hand";
    EXPECT_EQ(cursor->tutorialIndex, 3) << "the drag-to-aim, not the tap";

    // Aiming in short bursts (0.3 s held, 0.6 s let go) is not idling: each
    // press starts the idle time over, though the pauses add up to more.
    bool shownWhileAiming = false;
    double aimed = 0.0;
    for (int burst = 0; burst < 4 && player->isPlayerControlActive; ++burst) {
        Input::state().Push(InputEvent::Down(0, {270, 560}));
        for (int i = 0; i < 18; ++i) {
            Input::state().Push(InputEvent::Move({270.0f + static_cast<float>(i % 24) * 2.0f, 560}));
            Frames(1);
            shownWhileAiming = shownWhileAiming || HandShown();
        }
        Input::state().Push(InputEvent::Up(0, {270, 560}));
        for (int i = 0; i < 36; ++i) {
            Frames(1);
            shownWhileAiming = shownWhileAiming || HandShown();
        }
        aimed += 0.9;
    }
    EXPECT_FALSE(shownWhileAiming);
    ASSERT_TRUE(player->isPlayerControlActive) << "the run ended after " << aimed << " s of aiming";
}

TEST_F(TutorialStageTest, NoHandOverAResultScreenOrUnderTheBlackout) {
    Tap("Tutorial Canvas/Tutorial Overlay");
    // Nobody aims: the runner meets the first enemy and the level is lost.
    bool lost = false;
    for (int i = 0; i < static_cast<int>(60.0 / DT) && !lost; ++i) {
        Frames(1);
        lost = results->isResultShown();
    }
    ASSERT_TRUE(lost) << "an unaimed run ends in a loss";
    // The restart screen waits for its button: eight seconds, several repeat times, no hand.
    bool shown = false;
    for (int i = 0; i < static_cast<int>(8.0 / DT); ++i) {
        Frames(1);
        shown = shown || HandShown();
        ASSERT_TRUE(results->isResultShown() || blackout->color.a > 0.0f);
    }
    EXPECT_FALSE(shown) << "the hand showed beside RESTART";

    Tap("ResultScreens/LevelFailed/Restart");
    bool shownUnderBlackout = false;
    for (int i = 0; i < static_cast<int>(3.0 / DT) && !Object("Tutorial Canvas/Tutorial Overlay").IsActiveInTree(); ++i) {
        Frames(1);
        shownUnderBlackout = shownUnderBlackout || HandShown();
    }
    EXPECT_FALSE(shownUnderBlackout);
    ASSERT_TRUE(Object("Tutorial Canvas/Tutorial Overlay").IsActiveInTree()) << "the start screen is back";
    EXPECT_TRUE(HandShowsWithin(1.5)) << "and shows the tap again";
    EXPECT_EQ(cursor->tutorialIndex, 0);
}

}  // namespace
