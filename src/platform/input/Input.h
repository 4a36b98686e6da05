#pragma once
// The game's view of the pointer and keyboard for the current frame. Mouse
// and touch both drive the primary pointer (button 0). Positions are window
// pixels with the origin at the bottom left.
//
// Fed once a frame by the InputFeed scene system (MainLoop's BeginFrame
// stage): the installed source is polled, then queued events are applied.
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Input {
public:
    // "Mouse X"/"Mouse Y" are the pointer's movement this frame in pixels
    // times this factor: a 10-pixel swipe reads as 1.
    static constexpr float MOUSE_AXIS_PER_PIXEL = 0.1f;

    static bool ButtonPressed(int button) { return _state.buttonDown(button); }
    static bool ButtonHeld(int button) { return _state.buttonHeld(button); }
    static bool ButtonReleased(int button) { return _state.buttonUp(button); }
    static glm::vec2 mousePosition() { return _state.position(); }
    // "Mouse X" or "Mouse Y"; any other name logs an error once and reads 0.
    static float Axis(std::string_view name);

    static bool KeyPressed(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyReleased(std::string_view key);

    // Off: only the first finger reaches the game; others are ignored.
    static bool multiTouchEnabled() { return _state.multiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool enabled) { _state.SetMultiTouchEnabled(enabled); }
    static int touchCount() { return _state.touchCount(); }

    static int screenWidth() { return _state.screenWidth(); }
    static int screenHeight() { return _state.screenHeight(); }
    static void SetScreenSize(int width, int height) { _state.SetScreenSize(width, height); }

    static InputState& state() { return _state; }
    // The source polled each frame (a script); null for none.
    static void SetSource(std::unique_ptr<InputSource> source) { _source = std::move(source); }
    static InputSource* source() { return _source.get(); }

    // Polls the source with `now` (seconds since the run began), then applies
    // this frame's events. InputFeed calls it; tools without a scene may too.
    static void BeginFrame(double now);
    // A clean slate: nothing held or queued, no source, multi-touch on.
    static void Reset();

private:
    static inline InputState _state;
    static inline std::unique_ptr<InputSource> _source;
};

}  // namespace engine
