#pragma once
// Turns the window's SDL events into queued input: mouse buttons and motion,
// the first finger of a touch screen as the primary pointer, keys, and window
// size changes. The window's event pump hands it every event it polls,
// before MainLoop::RunFrame. The y axis is flipped to a bottom-left origin;
// finger coordinates (0..1 over the window) become window pixels.
#include <cstdint>
#include <optional>
#include <set>

union SDL_Event;

namespace engine {

class InputState;

class SdlInputFeed {
public:
    // False when the event is not input (the caller handles it).
    bool Handle(const SDL_Event& event, InputState& state);

private:
    std::optional<int64_t> _primaryFinger;
    std::set<int64_t> _otherFingers;
};

}  // namespace engine
