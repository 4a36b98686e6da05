/*
 * Builds SDL events by hand, passes them to the feed and reads the result through Input after a
 * new frame begins. The feed turns mouse rows, finger fractions and key codes into engine events,
 * using the screen size to reach window pixels with the origin at the bottom left. It returns
 * whether it took an event, so the caller can deal with the rest. A frame must begin between
 * feeding and checking, because events only queue up until then.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputFeed.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class SdlInputFeedTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the size is set on this test's engine.
    SdlInputFeedTest() { Input::SetScreenSize(540, 960); }

    // SDL gives finger positions as fractions of the window, from 0 to 1 with y going down.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Also checks that the feed claims the event, which holds even for events it then ignores,
    // such as a key repeat.
    void Feed(const SDL_Event& e) { EXPECT_TRUE(feed.Handle(e, Input::state())); }

    Engine engine;
    SdlInputFeed feed;
};

TEST_F(SdlInputFeedTest, MouseRowsAreFlippedToABottomLeftOrigin) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0));
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::ButtonPressed(0));
    // The top row 0 of a 960 pixel high window becomes 960 - 1 - 0 = 959.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 959));
}

TEST_F(SdlInputFeedTest, TheFirstFingerIsThePrimaryPointerInWindowPixels) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // the touch again, as a mouse: ignored
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::ButtonPressed(0));
    // 0.5 * 540 = 270 across and (1 - 0.25) * 960 = 720 up. A finger is a point and not a pixel
    // row, so there is no step of one as with the mouse.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(270, 720));
    Feed(Finger(SDL_FINGERMOTION, 1, 0.6f, 0.25f));
    Input::BeginFrame(0);
    // The finger moves 0.1 of the width, which is 54 pixels; the tolerance covers the rounding of
    // the fractions.
    EXPECT_NEAR(Input::Axis("Mouse X"), 54 * Input::MOUSE_AXIS_PER_PIXEL, 1e-3);
    Feed(Finger(SDL_FINGERUP, 1, 0.6f, 0.25f));
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::ButtonReleased(0));
}

TEST_F(SdlInputFeedTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    struct Case {
        bool multiTouch;
        int touches;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        // Each pass gets its own engine, so touches and the setting do not carry over. The new
        // engine also needs its screen size set again.
        Engine run;
        Input::SetScreenSize(540, 960);
        SdlInputFeed local;
        Input::SetMultiTouchEnabled(c.multiTouch);
        local.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Input::state());
        local.Handle(Finger(SDL_FINGERDOWN, 2, 0.8f, 0.1f), Input::state());
        local.Handle(Finger(SDL_FINGERMOTION, 2, 0.9f, 0.1f), Input::state());
        Input::BeginFrame(0);
        EXPECT_EQ(Input::touchCount(), c.touches);
        // 0.25 * 540 = 135 and (1 - 0.75) * 960 = 240, the first finger's place, in both passes.
        EXPECT_EQ(Input::mousePosition(), glm::vec2(135, 240)) << "the second finger never moves the pointer";
        // The second finger lifting does not release the primary pointer.
        local.Handle(Finger(SDL_FINGERUP, 2, 0.9f, 0.1f), Input::state());
        Input::BeginFrame(0);
        EXPECT_TRUE(Input::ButtonHeld(0));
        EXPECT_EQ(Input::touchCount(), 1);
    }
}

TEST_F(SdlInputFeedTest, KeysGetLowerCaseNamesAndRepeatsAreDropped) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_c;
    Feed(down);
    down.key.repeat = 1;
    Feed(down);
    SDL_Event space{};
    space.type = SDL_KEYDOWN;
    space.key.keysym.sym = SDLK_SPACE;
    Feed(space);
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::KeyPressed("c"));
    EXPECT_TRUE(Input::KeyPressed("space"));
    // Both keys arrived in the same frame, and no repeat is left waiting for a later one.
    EXPECT_EQ(Input::state().queuedEvents(), 0u);
}

TEST_F(SdlInputFeedTest, WindowResizeSetsTheScreenSizeAndOtherEventsAreLeftToTheCaller) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For a size change SDL puts the width in data1 and the height in data2.
    resize.window.data1 = 720;
    resize.window.data2 = 1280;
    Feed(resize);
    EXPECT_EQ(Input::screenWidth(), 720);
    EXPECT_EQ(Input::screenHeight(), 1280);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(feed.Handle(quit, Input::state()));
}

TEST_F(SdlInputFeedTest, LosingTheFocusReleasesEverythingHeld) {
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Feed(key);
    // Makes the touch and the key held before the focus goes, so the releases below have something
    // to end.
    Input::BeginFrame(0);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No finger-up or key-up event is fed; the releases come from the loss of focus alone.
    Feed(lost);
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::ButtonReleased(0));
    EXPECT_TRUE(Input::KeyReleased("space"));
    EXPECT_EQ(Input::touchCount(), 0);
    // The next touch is a fresh primary press.
    Feed(Finger(SDL_FINGERDOWN, 2, 0.25f, 0.75f));
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::ButtonPressed(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(135, 240));
}

}  // namespace
