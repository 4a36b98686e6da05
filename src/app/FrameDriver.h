#pragma once
// Runs the scene's frames until the run's bound or the window closes: in a
// window at the display's pace, or headless at a fixed 1/60 s. Pumps the
// window's events into the input (and the F1 developer overlay) in windowed runs.
#include "app/CommandLine.h"
#include "platform/devtools/DevOverlay.h"
#include "platform/window/EventPump.h"

#include <functional>
#include <memory>

namespace engine {
class MainLoop;
class Scene;
class ScreenOutput;
}  // namespace engine

namespace splashrun {
using namespace engine;


class FrameDriver {
public:
    static constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
    static constexpr double DEFAULT_HEADLESS_SECONDS = 5.0;

    // `done` (optional) ends the run early, checked after each frame.
    FrameDriver(Scene& scene, ScreenOutput& output, const Options& options, std::function<bool()> done = {})
        : _scene(scene), _output(output), _options(options), _done(std::move(done)) {}

    // Returns the number of frames run.
    long long Run();

private:
    Scene& _scene;
    ScreenOutput& _output;
    const Options& _options;
    std::function<bool()> _done;
    EventPump _events;
    std::unique_ptr<DevOverlay> _overlay;  // windowed runs only (F1)
};

}  // namespace splashrun
