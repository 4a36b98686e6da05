#pragma once
// How the game's window is opened. Portrait by default: the game is designed for phones.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WindowOptions {
    std::string title = "SplashRun";
    int width = 540;   // logical pixels
    int height = 960;
    bool hidden = false;   // headless runs: no window on screen, draw into an off-screen framebuffer
    bool resizable = true;
    bool vsync = true;

    // Parses "WxH" (e.g. "540x960", the --window flag); nullopt for anything else or for
    // sides outside 16..16384.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

}  // namespace engine
