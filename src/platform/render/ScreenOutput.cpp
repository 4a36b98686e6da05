#include "platform/render/ScreenOutput.h"

#include "platform/log/Log.h"

std::unique_ptr<ScreenOutput> ScreenOutput::Open(const ScreenOutputOptions& options, std::string& error) {
    std::unique_ptr<ScreenOutput> output(new ScreenOutput());
    output->_options = options;
    if (options.headless && !Window::DisplayAvailable()) {
        if (!options.screenshotPath.empty()) {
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
        output->_screenshotFailed = !options.screenshotPath.empty();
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
    if (screenshotPending() && gameTime + 1e-9 >= _options.screenshotAt) {
        _screenshotDone = true;
        std::string error;
        if (_renderer->SaveScreenshot(_options.screenshotPath, error)) {
            Log::Info("screenshot saved to {}", _options.screenshotPath);
        } else {
            Log::Error("{}", error);
            _screenshotFailed = true;
        }
    }
    _renderer->Present();
}
