#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"
#include "tutorial/TutorialCursor.h"

#include <functional>

using namespace engine;
using namespace splashrun;

namespace {

class TutorialCursorTest : public GameFixture {
protected:
    TutorialCursorTest() {
        Input::Reset();
        scene.GetSystem<InputFeed>();
        settings().isTutorialEnabled = true;
        settings().repeatTime = 3.0f;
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
    ~TutorialCursorTest() override { Input::Reset(); }
    static TutorialSettings& settings() { return GameConfig::Instance()->TutorialSettings; }
    void Touch(int frames) {
        Input::state().Push(InputEvent::Down(0, {100, 100}));
        Frames(frames, 0.02f);
        Input::state().Push(InputEvent::Up(0));
        Frames(1, 0.02f);
    }

    SceneObject* hand = nullptr;
    TutorialCursor* cursor = nullptr;
};

TEST_F(TutorialCursorTest, EveryStepLoopsItsGestureWithoutEndingOnItsOwn) {
    struct Case {
        const char* name;
        std::function<void(TutorialCursor&)> step;
        int number;
    };
    const Case cases[] = {{"tap", [](TutorialCursor& t) { t.ClickTutorial(); }, 0},
                          {"swipe down", [](TutorialCursor& t) { t.DownSwipeTutorial(); }, 1},
                          {"side to side", [](TutorialCursor& t) { t.MoveRightLeftTutorial(); }, 6}};
    for (const Case& c : cases) {
        c.step(*cursor);
        EXPECT_EQ(cursor->tutorialIndex, c.number) << c.name;
        // Several loops: each one's last callback kills the sequence it runs in and starts anew.
        bool sawHand = false;
        for (int i = 0; i < 400; ++i) {
            Frames(1, 0.02f);
            sawHand = sawHand || hand->IsActiveSelf();
        }
        EXPECT_TRUE(cursor->isTutorialActive) << c.name;
        EXPECT_TRUE(sawHand) << c.name;
        cursor->RemoveTutorial();
        EXPECT_FALSE(hand->IsActiveSelf()) << c.name;
        EXPECT_NEAR(glm::distance(hand->transform().localPosition(), TutorialCursor::HIDDEN_POSITION), 0.0f, 1e-4f);
        for (const Ref<SceneObject>& arrow : cursor->arrows) EXPECT_FALSE(arrow->IsActiveSelf()) << c.name;
    }
}

TEST_F(TutorialCursorTest, AStepWithoutPointsIsSkipped) {
    cursor->tutorialIndex = 6;
    cursor->rightLeftMotion.clear();
    cursor->upMotion.clear();
    cursor->MoveRightLeftTutorial();
    cursor->UpSwipeTutorial();
    cursor->MoveInfinitiveTutorial();
    Frames(100, 0.02f);
    EXPECT_FALSE(cursor->isTutorialActive);
    EXPECT_EQ(cursor->tutorialIndex, 6);
}

TEST_F(TutorialCursorTest, ATouchHidesTheStepAndItReturnsAfterTheIdleTime) {
    cursor->tutorialIndex = 6;
    cursor->RepeatTutorial();
    cursor->RepeatTutorial();  // already watching: still one routine
    Frames(200, 0.02f);        // 4 s idle: shown at the check after 3 s
    ASSERT_TRUE(cursor->isTutorialActive);
    Touch(3);
    EXPECT_FALSE(cursor->isTutorialActive);
    EXPECT_FALSE(hand->IsActiveSelf());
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
    Frames(2, 0.02f);
    EXPECT_TRUE(cursor->isTutorialActive);
    cursor->DeactivateTutorial();
    Frames(3, 0.02f);
    EXPECT_FALSE(cursor->isWatching()) << "deactivating ends the routine";
    EXPECT_FALSE(cursor->isTutorialActive);
}

TEST_F(TutorialCursorTest, SwitchedOffItDoesNothing) {
    settings().isTutorialEnabled = false;
    const float counter = cursor->inputTimeCounter();
    cursor->RepeatTutorial();
    cursor->ClickTutorial();
    Frames(100, 0.02f);
    EXPECT_FALSE(cursor->isTutorialActive);
    EXPECT_FLOAT_EQ(cursor->inputTimeCounter(), counter);
    EXPECT_FALSE(cursor->isWatching());
}

}  // namespace
