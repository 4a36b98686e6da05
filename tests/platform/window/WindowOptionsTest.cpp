/*
 * Checks how a width and height written as text become a window size, and what the caller gets
 * when no window can be opened: a null window and a one-line message.
 */
#include "platform/window/Window.h"
#include "platform/window/WindowOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(WindowOptionsTest, ParsesWindowSizes) {
    struct Case {
        const char* text;
        bool valid;
        int w, h;
    };
    // 16x16 passes and 8x8 doesn't, so there is a lower limit as well as an upper one. The sizes
    // in the rejected rows are never compared.
    const Case cases[] = {{"540x960", true, 540, 960}, {"1080X1920", true, 1080, 1920}, {"16x16", true, 16, 16},
                          {"540", false, 0, 0},        {"x960", false, 0, 0},         {"540x", false, 0, 0},
                          {"-5x960", false, 0, 0},     {"540x960x2", false, 0, 0},    {"8x8", false, 0, 0},
                          {"abcxdef", false, 0, 0},    {"99999x960", false, 0, 0}};
    for (const Case& c : cases) {
        auto size = WindowOptions::ParseSize(c.text);
        ASSERT_EQ(size.has_value(), c.valid) << c.text;
        if (size) { EXPECT_EQ(*size, glm::ivec2(c.w, c.h)) << c.text; }
    }
}

TEST(WindowTest, NoDisplayGivesOneClearErrorInsteadOfACrash) {
    // Runs in its own process (one test per ctest process), with no display to reach.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The final 1 overwrites a value already set, so a real display on the machine isn't used. All
    // three variables have to be settled before the window is opened.
    setenv("DISPLAY", ":9999", 1);
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = Window::Open(WindowOptions{}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
    // The message has to name the option that works without a display.
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}
