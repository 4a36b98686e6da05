#include "platform/render/ScreenOutput.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

std::unique_ptr<ScreenOutput> ScreenOutput::Open(const ScreenOutputOptions& options, std::string& error) {
    std::unique_ptr<ScreenOutput> output(new ScreenOutput());
    output->_options = options;
    std::stable_sort(output->_options.screenshots.begin(), output->_options.screenshots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.at < b.at; });
    // Nobody looks at a headless run's pictures unless it takes screenshots:
    // skip drawing them and the run goes at simulation speed.
    if (options.headless && options.screenshots.empty()) return output;
    if (options.headless && !Window::DisplayAvailable()) {
        if (!options.screenshots.empty()) {
            Log::Warning("no display: running headless without pictures; screenshots need a display "
                         "(run under xvfb-run)");
            output->_screenshotFailed = true;
        }
        return output;
    }
    WindowOptions windowOptions;
    windowOptions.width = options.windowSize.x;
    windowOptions.height = options.windowSize.y;
    windowOptions.hidden = options.headless;
    output->_window = Window::Open(windowOptions, error);
    if (!output->_window) {
        if (!options.headless) return nullptr;
        // Headless play does not need pictures; only a requested screenshot is lost.
        Log::Warning("{}; running headless without pictures", error);
        error.clear();
        output->_screenshotFailed = !options.screenshots.empty();
        return output;
    }
    output->_renderer = Renderer::Create(*output->_window, error);
    if (!output->_renderer) {
        error = "cannot start the renderer: " + error;
        return nullptr;
    }
    return output;
}

ScreenOutput::~ScreenOutput() {
    _renderer.reset();
    _window.reset();
}

void ScreenOutput::EndFrame(double gameTime) {
    if (!_renderer) return;
    // One picture per frame: two requests due together land on consecutive frames.
    if (screenshotPending() && gameTime + 1e-9 >= _options.screenshots[_nextScreenshot].at) {
        const std::string& path = _options.screenshots[_nextScreenshot++].path;
        std::string error;
        if (_renderer->SaveScreenshot(path, error)) {
            Log::Info("screenshot saved to {}", path);
        } else {
            Log::Error("{}", error);
            _screenshotFailed = true;
        }
    }
    _renderer->Present();
}

}  // namespace engine
