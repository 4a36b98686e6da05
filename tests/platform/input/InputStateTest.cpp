/*
 * Pushes events into the input queue by hand and checks what each following frame reads through
 * the static Input calls. Pushing alone changes nothing a game sees; a new frame has to begin
 * first. A press and its release are spread over two frames, so even a very short tap is noticed.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputStateTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine because members are built in order, and the reference must be to
    // this engine's input state.
    InputState& state = Input::state();
    void Frame() { Input::BeginFrame(0.0); }
};

TEST_F(InputStateTest, PressAndReleaseBetweenTwoFramesAreSeenByConsecutiveFrames) {
    state.Push(InputEvent::Down(0, {10, 20}));
    state.Push(InputEvent::Up(0));
    state.Push(InputEvent::Down(0, {30, 40}));
    state.Push(InputEvent::Up(0));
    struct Seen {
        bool down, held, up;
        glm::vec2 at;
    };
    // Four events take four frames: each release waits for the frame after its press, and the
    // second press waits for the first release. The fifth frame has nothing left, so only the last
    // position remains.
    const std::vector<Seen> expected{{true, true, false, {10, 20}},
                                     {false, false, true, {10, 20}},
                                     {true, true, false, {30, 40}},
                                     {false, false, true, {30, 40}},
                                     {false, false, false, {30, 40}}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        Frame();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(Input::ButtonPressed(0), expected[frame].down);
        EXPECT_EQ(Input::ButtonHeld(0), expected[frame].held);
        EXPECT_EQ(Input::ButtonReleased(0), expected[frame].up);
        EXPECT_EQ(Input::mousePosition(), expected[frame].at);
    }
}

TEST_F(InputStateTest, ButtonsChangeIndependentlyAndRepeatsAreIgnored) {
    state.Push(InputEvent::Down(0, {5, 5}));
    state.Push(InputEvent::Down(1, {5, 5}));
    state.Push(InputEvent::Down(0, {5, 5}));  // a second down while held is no new press
    Frame();
    EXPECT_TRUE(Input::ButtonPressed(0));
    EXPECT_TRUE(Input::ButtonPressed(1));
    Frame();
    EXPECT_FALSE(Input::ButtonPressed(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    // The repeated press was dropped; had it been kept waiting behind the first, it would still be
    // queued.
    EXPECT_EQ(state.queuedEvents(), 0u);
}

TEST_F(InputStateTest, MouseAxesReadThisFramesMotionButNotALandingPress) {
    state.Push(InputEvent::Down(0, {100, 100}));  // a finger lands: no motion
    Frame();
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
    state.Push(InputEvent::Move({110, 95}));
    state.Push(InputEvent::Move({130, 90}));
    Frame();
    // Both moves fall in one frame and add up from the landing point: 130 - 100 = 30 across and 90
    // - 100 = -10 up. The landing itself only sets the starting point.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 30 * Input::MOUSE_AXIS_PER_PIXEL);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -10 * Input::MOUSE_AXIS_PER_PIXEL);
    Frame();
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 90));
}

TEST_F(InputStateTest, AnUnknownAxisReadsZeroAndSaysWhichAxesExist) {
    LogCapture log;
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
    // Two reads give one line, so a game that asks every frame does not flood the log.
    EXPECT_EQ(log.Count("Input has no axis \"Horizontal\"; the axes are \"Mouse X\" and \"Mouse Y\""), 1);
}

TEST_F(InputStateTest, KeysAreCaseInsensitiveAndLastOneFrameEach) {
    // Both events are queued together, yet the release is read one frame after the press, as with
    // buttons.
    state.Push(InputEvent::KeyPress("c"));
    state.Push(InputEvent::KeyRelease("c"));
    Frame();
    EXPECT_TRUE(Input::KeyPressed("C"));
    EXPECT_TRUE(Input::KeyHeld("c"));
    EXPECT_FALSE(Input::KeyReleased("c"));
    Frame();
    EXPECT_FALSE(Input::KeyPressed("c"));
    EXPECT_FALSE(Input::KeyHeld("c"));
    EXPECT_TRUE(Input::KeyReleased("c"));
    EXPECT_FALSE(Input::KeyPressed("space"));
}

}  // namespace
