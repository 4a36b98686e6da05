#include "platform/render/ScreenOutput.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {
// Each test runs in its own process, so pointing SDL at a display that is not there
// affects only this test.
void NoDisplay() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":9999", 1);
    unsetenv("WAYLAND_DISPLAY");
}
}  // namespace

TEST(ScreenOutputTest, HeadlessWithoutADisplayRunsAndSaysScreenshotsNeedOne) {
    NoDisplay();
    LogCapture log;
    ScreenOutputOptions options;
    options.headless = true;
    options.screenshots = {{"/tmp/never.png", 0.0}};
    std::string error;
    auto output = ScreenOutput::Open(options, error);
    ASSERT_NE(output, nullptr) << error;
    EXPECT_FALSE(output->rendering());
    EXPECT_TRUE(output->screenshotFailed());
    EXPECT_TRUE(log.Contains("screenshots need a display"));
    output->EndFrame(1.0);   // nothing to draw into, nothing breaks
}

TEST(ScreenOutputTest, AWindowRunWithoutADisplayFailsWithOneLineAndTheHint) {
    NoDisplay();
    ScreenOutputOptions options;
    std::string error;
    EXPECT_EQ(ScreenOutput::Open(options, error), nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}
