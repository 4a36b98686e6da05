/*
 * Plays presses and releases on a Cursor and measures the pointer's tilt and the mark's size after
 * whole numbers of 0.05 s frames. Make sets the shared configuration first, then builds and wires
 * a cursor and runs its first frame; Finger sends one event and runs the frames that follow.
 * MarkScale and Tilt read the objects of the latest Make, so a test may build several cursors in
 * turn.
 */
#include "core/GameConfig.h"
#include "platform/input/Input.h"
#include "support/GameFixture.h"
#include "tutorial/Cursor.h"

using namespace engine;
using namespace splashrun;

namespace {

class CursorTest : public GameFixture {
protected:
    CursorTest() {
        // The configuration outlives a test, so its Other section is copied here and put back in
        // the destructor.
        saved = GameConfig::Instance()->Other;
    }
    ~CursorTest() override {
        GameConfig::Instance()->Other = saved;
    }
    Cursor& Make(bool enabled, float animCoef) {
        GameConfig::Instance()->Other.enableTheCursor = enabled;
        GameConfig::Instance()->Other.cursorAnimCoef = animCoef;
        pointer = &scene.CreateObject("Pointer");
        mark = &scene.CreateObject("Mark");
        // Starts at the size a release should end at, so any growth comes from a press.
        mark->transform().SetLocalScale(glm::vec3(0.0f));
        Cursor& cursor = scene.CreateObject("Cursor").Add<Cursor>();
        cursor.cursor = pointer;
        cursor.click = mark;
        cursor.fixPosOnFinger = {10, -20, 0};
        Frames(1, 0.05f);
        return cursor;
    }
    void Finger(InputEvent event, int frames = 1) {
        Input::state().Push(event);
        Frames(frames, 0.05f);
    }
    float MarkScale() const { return mark->transform().localScale().x; }
    float Tilt() const {
        const float z = pointer->transform().eulerAngles().z;
        // Maps 0..360 to a signed angle, so a tilt of -1 does not read as 359.
        return z > 180.0f ? z - 360.0f : z;
    }

    Other saved;
    SceneObject* pointer = nullptr;
    SceneObject* mark = nullptr;
};

TEST_F(CursorTest, APressTiltsAndGrowsTheMarkAndAReleaseUndoesItInTheirTimes) {
    for (const float coef : {1.0f, 2.0f}) {
        Make(true, coef);
        Finger(InputEvent::Down(0, {300, 400}));
        EXPECT_EQ(pointer->transform().position(), glm::vec3(310, 380, 0)) << "follows the finger";
        // Finger has already run one of the frames: for coef 2 the press lasts 8 frames, 1 there
        // and 7 here.
        Frames(static_cast<int>(4 * coef) - 1, 0.05f);  // 0.2 s x coef from the press
        EXPECT_NEAR(MarkScale(), 1.5f, 1e-4f) << coef;
        EXPECT_NEAR(Tilt(), 20.0f, 1e-3f) << coef;
        Finger(InputEvent::Up(0), static_cast<int>(4 * coef));
        EXPECT_NEAR(Tilt(), 0.0f, 1e-3f) << "straight after 0.2 s x " << coef;
        EXPECT_GT(MarkScale(), 0.0f) << "the mark still shrinking";
        // The shrink takes 10 x coef frames in all, 4 of which passed while the tilt was undone.
        Frames(static_cast<int>(6 * coef), 0.05f);
        EXPECT_NEAR(MarkScale(), 0.0f, 1e-4f) << "gone after 0.5 s x " << coef;
    }
}

TEST_F(CursorTest, EachTapStartsFreshAndNoTimeJumpsToTheEnd) {
    Make(true, 1.0f);
    // Quick taps: each press and release replaces what the last one left playing.
    for (int tap = 0; tap < 20; ++tap) {
        Finger(InputEvent::Down(0, {300, 400}));
        Finger(InputEvent::Up(0));
    }
    Finger(InputEvent::Down(0, {300, 400}), 4);
    EXPECT_NEAR(MarkScale(), 1.5f, 1e-4f) << "the last press plays at once, not after twenty taps' worth";
    Finger(InputEvent::Up(0), 10);

    // With a coefficient of 0 the animations have no length, so one frame must reach the end
    // values.
    Make(true, 0.0f);
    Finger(InputEvent::Down(0, {300, 400}));
    EXPECT_FLOAT_EQ(MarkScale(), 1.5f);
    EXPECT_NEAR(Tilt(), 20.0f, 1e-3f);
    Finger(InputEvent::Up(0));
    EXPECT_FLOAT_EQ(MarkScale(), 0.0f);
}

TEST_F(CursorTest, SwitchedOffItHidesAndDoesNothing) {
    Cursor& cursor = Make(false, 1.0f);
    EXPECT_FALSE(cursor.inUse());
    EXPECT_FALSE(pointer->IsActiveSelf());
    EXPECT_FALSE(mark->IsActiveSelf());
    // Five frames are 0.25 s, longer than the 0.2 s a press needs when the cursor is on.
    Finger(InputEvent::Down(0, {300, 400}), 5);
    EXPECT_EQ(MarkScale(), 0.0f);
    EXPECT_EQ(pointer->transform().position(), glm::vec3(0.0f));
}

}  // namespace
