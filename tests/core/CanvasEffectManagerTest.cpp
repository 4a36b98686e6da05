/*
 * Tests the black fade that covers a screen switch: it must take the taps, run on real time and
 * merge overlapping calls. The fixture loads a full-screen button under a black image on a higher
 * canvas and counts the button's clicks to see which of the two got a tap. The tests step frames
 * of fixed length until the real clock reaches a moment measured from a recorded start.
 */
#include "core/CanvasEffectManager.h"

#include "platform/assets/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/UiSystem.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// A full-screen button under the fade's canvas.
const char* SCREENS = R"({"type": "Scene", "objects": [
  {"name": "Menu", "components": [{"type": "Canvas", "sortOrder": 0}, {"type": "LayoutRect"}], "children": [
    {"name": "Start", "components": [
      {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Fade", "components": [{"type": "Canvas", "sortOrder": 100}, {"type": "LayoutRect"},
    {"type": "CanvasEffectManager", "blackEffect": "Fade/Black"}], "children": [
    {"name": "Black", "components": [
      {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": [0, 0, 0, 0], "catchesPointer": false}]}]}]})";

// Also serves as the slack of one frame wherever an end time is checked.
constexpr float DT = 1.0f / 60.0f;

class CanvasEffectManagerTest : public GameFixture {
protected:
    CanvasEffectManagerTest() {
        // On this screen size the tap point (270, 480) is the exact middle, covered by both the
        // button and the black image.
        Input::SetScreenSize(540, 960);
        LoadContext ctx("screens.json");
        SceneLoader::Load(scene, nlohmann::json::parse(SCREENS), ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        fade = Singleton<CanvasEffectManager>::Instance();
        black = fade->blackEffect.Get();
        scene.Find("Menu/Start")->FindComponent<Button>()->AddClickHandler([this] { ++clicks; });
        Frames(1, DT);
    }
    ~CanvasEffectManagerTest() override {
        // The time scale is global, so a test that stopped time must not leave it stopped for the
        // next one.
        Time::SetScale(1.0f);
    }
    // A press and a release on the middle of the screen, one frame each.
    void Tap() {
        Input::state().Push(InputEvent::Down(0, {270, 480}));
        Frames(1, DT);
        Input::state().Push(InputEvent::Up(0, {270, 480}));
        Frames(1, DT);
    }
    // The small margin keeps rounding in the summed frame times from costing an extra frame once
    // the target is reached.
    void RunUntilReal(double seconds) {
        while (Time::RealSecondsExact() + 1e-6 < seconds) Frames(1, DT);
    }

    CanvasEffectManager* fade = nullptr;
    Image* black = nullptr;
    int clicks = 0;
};

TEST_F(CanvasEffectManagerTest, TapsUnderTheFadeDoNothingAndItEndsInOneRealSecondEvenWithTimeStopped) {
    Time::SetScale(0.0f);
    const double start = Time::RealSecondsExact();
    const double gameStart = Time::SecondsExact();
    fade->BlackEffectForSwitching();
    EXPECT_TRUE(black->catchesPointer);
    Tap();
    // Measured from the start, so the two frames spent by Tap do not shift the half-time check.
    RunUntilReal(start + 0.5);
    EXPECT_NEAR(black->color.a, 1.0f, 0.01f) << "dark at half time";
    Tap();
    EXPECT_EQ(clicks, 0) << "the black image takes every tap";
    RunUntilReal(start + 1.0 + DT);
    EXPECT_FALSE(fade->running());
    EXPECT_EQ(black->color.a, 0.0f);
    EXPECT_FALSE(black->catchesPointer);
    EXPECT_EQ(Time::SecondsExact(), gameStart) << "game time stood still all along";
    Tap();
    EXPECT_EQ(clicks, 1) << "taps work again";
}

TEST_F(CanvasEffectManagerTest, ASecondCallGoesOnFromTheOpacityItFindsAsOneFade) {
    std::vector<std::string> changes;
    const double start = Time::RealSecondsExact();
    fade->BlackEffectForSwitching([&] { changes.push_back("first at " + std::to_string(black->color.a)); });
    RunUntilReal(start + 0.25);
    // The bounds make sure that the second call lands in the middle of the darkening, neither
    // clear nor fully black.
    const float turn = fade->opacity();
    ASSERT_GT(turn, 0.1f);
    ASSERT_LT(turn, 0.9f);
    const double second = Time::RealSecondsExact();
    fade->BlackEffectForSwitching([&] { changes.push_back("second"); });
    float last = fade->opacity();
    // The time limit ends the loop if the fade never gets dark.
    while (fade->opacity() < 1.0f && Time::RealSecondsExact() < second + 0.6) {
        Frames(1, DT);
        EXPECT_GE(fade->opacity(), last) << "no jump back to clear";
        last = fade->opacity();
    }
    EXPECT_NEAR(Time::RealSecondsExact(), second + 0.5, DT + 1e-6);
    EXPECT_EQ(changes.size(), 2u) << "both screen changes waited for the dark";
    // The first fade alone would be over by now; the second began about 0.25 s later and still has
    // that long to run.
    RunUntilReal(start + 1.0 + DT);
    EXPECT_TRUE(fade->running()) << "the first fade's end does not release the taps";
    Tap();
    EXPECT_EQ(clicks, 0);
    RunUntilReal(second + 1.0 + DT);
    EXPECT_FALSE(fade->running());
    Tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
