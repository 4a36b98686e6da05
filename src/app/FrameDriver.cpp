/*
 * Derives the run's limits from the options, then repeats events, simulation and output until a
 * limit, a stop signal, a closed window, the scene's quit or the `_done` predicate ends it. In a
 * window `dt` is measured anew for each frame; headless it keeps its constant value.
 */
#include "app/FrameDriver.h"

#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameClock.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/StopSignals.h"
#include "platform/loop/Time.h"
#include "platform/render/ScreenOutput.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace splashrun {
using namespace engine;

long long FrameDriver::Run() {
    MainLoop loop(_scene);
    const bool windowed = !_options.headless && _output.window();
    const bool bounded = _options.frames || _options.seconds || _options.levels;
    const long long frameLimit = _options.frames ? *_options.frames : std::numeric_limits<long long>::max();
    double secondsLimit = _options.seconds.value_or(std::numeric_limits<double>::infinity());
    // A headless run without a bound gets 5 s, since no window can end it. A screenshot at 8 s
    // then raises that to 8.1, while an unbounded windowed run stays at infinity.
    if (!windowed && !bounded) secondsLimit = DEFAULT_HEADLESS_SECONDS;
    // Wait for the last screenshot when no bound was given.
    if (!bounded && !_options.screenshotAt.empty())
        secondsLimit = std::max(secondsLimit, *std::max_element(_options.screenshotAt.begin(), _options.screenshotAt.end()) + 0.1);

    float dt = HEADLESS_FRAME_TIME;
    if (windowed) {
        _overlay = std::make_unique<DevOverlay>(*_output.window());
        loop.SetOverlay([this, &dt] { _overlay->Draw(_scene, dt); });
    }
    long long frames = 0;
    FrameClock clock;
    // The 1e-9 lets a sum that rounding left a hair under the limit count as reached, so no extra
    // frame runs.
    while (frames < frameLimit && Time::SecondsExact() + 1e-9 < secondsLimit && !StopSignals::Requested()) {
        if (windowed) {
            if (!_events.Pump(Input::state(), _overlay.get())) break;
            dt = clock.Tick();
        }
        DeveloperMode::SetOverlayShown(_overlay && _overlay->visible());
        loop.RunFrame(dt);
        _output.EndFrame(Time::SecondsExact());
        ++frames;
        if (_scene.hasQuit() || (_done && _done())) break;
    }
    // The callback draws through `_overlay` and refers to the local `dt`, so it is detached before
    // either goes away.
    loop.SetOverlay(nullptr);
    _overlay.reset();
    DeveloperMode::SetOverlayShown(false);
    return frames;
}

}  // namespace splashrun
