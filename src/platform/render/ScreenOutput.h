#pragma once
// Where the frames go, for the app: a window (played), a hidden window with an off-screen
// picture (--headless with screenshots), or nowhere (--headless without screenshots, or on
// a machine without a display: the game still runs, it just draws no pictures). Also
// takes each --screenshot picture once game time reaches its --screenshot-at.
//
//   auto output = ScreenOutput::Open(options, error);   // nullptr: print `error`, exit
//   loop: MainLoop::RunFrame(dt); output->EndFrame(Time::Seconds());
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

namespace engine {

struct ScreenshotRequest {
    std::string path;
    double at = 0.0;  // game seconds
};

struct ScreenOutputOptions {
    bool headless = false;
    glm::ivec2 windowSize{540, 960};
    std::vector<ScreenshotRequest> screenshots;  // taken in time order
};

class ScreenOutput {
public:
    // nullptr with a one-line `error` (and the hint to use --headless) when a window run
    // cannot open its window or GL 3.3; a headless run without a display is not an error.
    static std::unique_ptr<ScreenOutput> Open(const ScreenOutputOptions& options, std::string& error);
    ~ScreenOutput();

    bool rendering() const { return _renderer != nullptr; }
    // After the frame's render stage: saves the screenshot when due, then shows the frame.
    void EndFrame(double gameTime);
    bool screenshotPending() const { return _nextScreenshot < _options.screenshots.size(); }
    // The screenshots whose time has not come yet, in time order.
    std::span<const ScreenshotRequest> pendingScreenshots() const {
        return std::span(_options.screenshots).subspan(_nextScreenshot);
    }
    // False when a requested screenshot could not be written (or never can be: no display).
    bool screenshotFailed() const { return _screenshotFailed; }
    Window* window() const { return _window.get(); }
    Renderer* renderer() const { return _renderer.get(); }

private:
    ScreenOutputOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    size_t _nextScreenshot = 0;
    bool _screenshotFailed = false;
};

}  // namespace engine
