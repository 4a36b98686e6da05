/*
 * Runs the tutorial hand's gestures and the routine that brings them back after idle time, in 0.02
 * s frames. The constructor wires a hand, a tap image, arrows and motion points, and the tests
 * then start a step directly or set tutorialIndex and call RepeatTutorial. Looping is judged from
 * recorded poses, not from the cursor's internal state. The settings sit in the shared GameConfig,
 * and tests change them after the cursor has started.
 */
#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"
#include "tutorial/TutorialCursor.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

class TutorialCursorTest : public GameFixture {
protected:
    TutorialCursorTest() {
        settings().isTutorialEnabled = true;
        settings().repeatTime = 3.0f;
        // Keeps the cursor from starting until its hand, image, arrows and points are all in
        // place.
        scene.SuspendLifecycle();
        hand = &scene.CreateObject("Hand");
        SceneObject& tap = scene.CreateObject("Tap", &hand->transform());
        cursor = &scene.CreateObject("Cursor").Add<TutorialCursor>();
        cursor->handCursor = hand;
        cursor->click = &tap.Add<Image>();
        for (const char* name : {"Arrow L", "Arrow R"}) cursor->arrows.push_back(&scene.CreateObject(name));
        cursor->rightLeftMotion = {{-200, -330, 0}, {200, -330, 0}, {0, -330, 0}};
        cursor->downMotion = {{0, -200, 0}, {0, -400, 0}};
        scene.ResumeLifecycle();
        Frames(1, 0.02f);
    }
    static TutorialSettings& settings() { return GameConfig::Instance()->TutorialSettings; }
    // Holds for the given frames and adds one for the release, so Touch(3) takes 0.08 s.
    void Touch(int frames) {
        Input::state().Push(InputEvent::Down(0, {100, 100}));
        Frames(frames, 0.02f);
        Input::state().Push(InputEvent::Up(0));
        Frames(1, 0.02f);
    }

    SceneObject* hand = nullptr;
    TutorialCursor* cursor = nullptr;
};

// What a person sees of the hand in one frame.
struct HandPose {
    bool shown;
    bool tapping;
    glm::vec3 position;
    glm::vec3 angles;
    // Half a unit or half a degree of slack lets two loops match even when their frames fall at
    // slightly different moments of the gesture.
    bool SameAs(const HandPose& o) const {
        return shown == o.shown && tapping == o.tapping && glm::distance(position, o.position) < 0.5f &&
               glm::distance(angles, o.angles) < 0.5f;
    }
};

TEST_F(TutorialCursorTest, EveryStepLoopsItsGestureAtItsPaceWithoutEndingOnItsOwn) {
    struct Case {
        const char* name;
        std::function<void(TutorialCursor&)> step;
        int number;
        float period;        // seconds of one gesture, appearance delay included
        float shownAt;       // seconds from the step's start to the hand's appearance
    };
    const Case cases[] = {{"tap", [](TutorialCursor& t) { t.ClickTutorial(); }, 0, 2.1f, 1.0f},
                          {"swipe down", [](TutorialCursor& t) { t.DownSwipeTutorial(); }, 1, 2.3f, 1.0f},
                          {"side to side", [](TutorialCursor& t) { t.MoveRightLeftTutorial(); }, 6, 2.0f, 0.02f}};
    constexpr float DT = 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step(*cursor);
        EXPECT_EQ(cursor->tutorialIndex, c.number);
        std::vector<HandPose> poses;
        // -1 means not seen yet, and it also fails the check below if the hand never appears.
        float shownAt = -1.0f;
        for (int i = 1; i <= 600; ++i) {   // 12 s: five loops and more
            Frames(1, DT);
            const HandPose pose{hand->IsActiveSelf(), cursor->click->enabled(), hand->transform().localPosition(),
                                hand->transform().localEulerAngles()};
            if (pose.shown && shownAt < 0.0f) shownAt = static_cast<float>(i) * DT;
            poses.push_back(pose);
        }
        EXPECT_NEAR(shownAt, c.shownAt, 1.5f * DT) << "the hand comes late or early";
        // Looping: from the second gesture on, every pose comes back one period later,
        // and the hand moves within each period (a hand frozen in place repeats too).
        const int period = static_cast<int>(std::lround(c.period / DT));
        int mismatched = 0, changes = 0;
        // Compares the last three periods, which leaves out the first gesture. For the tap that is
        // poses 285 to 494, each against the one 105 frames later. Three periods must fit in the
        // 600 poses, so a gesture longer than 4 s needs a longer recording, or the unsigned
        // subtraction wraps.
        for (size_t i = poses.size() - 3 * period; i + period < poses.size(); ++i) {
            if (!poses[i].SameAs(poses[i + period])) ++mismatched;
            if (!poses[i].SameAs(poses[i + 1])) ++changes;
        }
        // A few mismatches are allowed for frames where the hand appears or vanishes one frame
        // earlier or later than in the loop before.
        EXPECT_LE(mismatched, 6) << "the gesture does not repeat every " << c.period << " s";
        EXPECT_GE(changes, period / 4) << "the hand stands still: the gesture stopped looping";
        EXPECT_TRUE(cursor->isTutorialActive);
        // Also sets up the next case, whose appearance time is only meaningful if the hand starts
        // out hidden.
        cursor->RemoveTutorial();
        EXPECT_FALSE(hand->IsActiveSelf());
        EXPECT_NEAR(glm::distance(hand->transform().localPosition(), TutorialCursor::HIDDEN_POSITION), 0.0f, 1e-4f);
        for (const Ref<SceneObject>& arrow : cursor->arrows) EXPECT_FALSE(arrow->IsActiveSelf());
    }
}

TEST_F(TutorialCursorTest, AStepWithoutPointsIsSkipped) {
    cursor->tutorialIndex = 6;
    cursor->rightLeftMotion.clear();
    cursor->upMotion.clear();
    cursor->MoveRightLeftTutorial();
    cursor->UpSwipeTutorial();
    cursor->MoveInfinitiveTutorial();
    // Two seconds, longer than the 1 s the tap and the swipe take to appear.
    Frames(100, 0.02f);
    EXPECT_FALSE(cursor->isTutorialActive);
    // Side to side is step 6 itself, so a changed index could only come from the other two calls.
    EXPECT_EQ(cursor->tutorialIndex, 6);
}

TEST_F(TutorialCursorTest, ATouchHidesTheStepAndItReturnsAfterTheIdleTime) {
    // The routine shows whichever step this index names.
    cursor->tutorialIndex = 6;
    cursor->RepeatTutorial();
    cursor->RepeatTutorial();  // already watching: still one routine
    Frames(200, 0.02f);        // 4 s idle: shown at the check after 3 s
    ASSERT_TRUE(cursor->isTutorialActive);
    Touch(3);
    EXPECT_FALSE(cursor->isTutorialActive);
    EXPECT_FALSE(hand->IsActiveSelf());
    // Still short of the 3 s repeat time, so the step must stay away.
    Frames(140, 0.02f);  // 2.8 s
    EXPECT_FALSE(cursor->isTutorialActive);
    Frames(60, 0.02f);  // by 4 s after the touch
    EXPECT_TRUE(cursor->isTutorialActive);
    EXPECT_EQ(cursor->tutorialIndex, 6) << "the same step returns";
}

TEST_F(TutorialCursorTest, AZeroRepeatTimeChecksEveryFrameInsteadOfHanging) {
    settings().repeatTime = 0.0f;
    cursor->tutorialIndex = 1;
    cursor->RepeatTutorial();
    // The wait has to give up the frame even at zero length, or this call would not return. The
    // step counts as active at once, although a swipe's hand appears only after 1 s.
    Frames(2, 0.02f);
    EXPECT_TRUE(cursor->isTutorialActive);
    cursor->DeactivateTutorial();
    Frames(3, 0.02f);
    EXPECT_FALSE(cursor->isWatching()) << "deactivating ends the routine";
    EXPECT_FALSE(cursor->isTutorialActive);
}

TEST_F(TutorialCursorTest, SwitchedOffItDoesNothing) {
    // Switched off after the cursor has already run a frame, so the setting has to be read again
    // later, not just at the start.
    settings().isTutorialEnabled = false;
    const float counter = cursor->inputTimeCounter();
    cursor->RepeatTutorial();
    cursor->ClickTutorial();
    Frames(100, 0.02f);
    EXPECT_FALSE(cursor->isTutorialActive);
    // The idle counter must stand still as well, through 2 s without a touch.
    EXPECT_FLOAT_EQ(cursor->inputTimeCounter(), counter);
    EXPECT_FALSE(cursor->isWatching());
}

}  // namespace
