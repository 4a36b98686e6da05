/*
 * Checks that the frame-time readout settles on the real frame time and that its label is issued
 * only while the developer overlay is shown.
 */
#include "screens/FPSDisplay.h"

#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using FPSDisplayTest = GameFixture;

TEST_F(FPSDisplayTest, TheLabelConvergesOnTheFrameTimeAndShowsOnlyWithTheOverlay) {
    EXPECT_EQ(FPSDisplay::Format(0.0f), "0.0 ms (0 fps)") << "no frame time is no frame rate";
    Input::SetScreenSize(1080, 1920);
    FPSDisplay& display = scene.CreateObject("FPS").Add<FPSDisplay>();
    // Gives the smoothed value over 3 s to settle on 16.67 ms, which is printed as 16.7.
    Frames(200, 1.0f / 60.0f);
    EXPECT_EQ(FPSDisplay::Format(display.smoothedSeconds()), "16.7 ms (60 fps)");
    EXPECT_TRUE(ImmediateGui::labels().empty()) << "hidden while the overlay is";

    DeveloperMode::SetOverlayShown(true);
    // The overlay is on for just this frame and is switched off again because the setting is
    // static. The labels of the frame can still be read afterwards.
    Frames(1, 1.0f / 60.0f);
    DeveloperMode::SetOverlayShown(false);
    ASSERT_EQ(ImmediateGui::labels().size(), 1u);
    const UiTextRun& label = ImmediateGui::labels()[0];
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    // 4% of 1920 is 76.8, cut to a whole 76.
    EXPECT_EQ(label.fontSize, 76.0f) << "4% of a 1920-pixel screen";
    EXPECT_EQ(label.size, glm::vec2(1080.0f, 76.0f));
    // 100 pixels in from the top left; the run's centre is in bottom-left pixels.
    EXPECT_EQ(label.center, glm::vec2(100.0f + 540.0f, 1920.0f - 100.0f - 38.0f));
    EXPECT_EQ(label.color, (Color{0.0f, 0.0f, 0.5f, 1.0f}));
}

}  // namespace
