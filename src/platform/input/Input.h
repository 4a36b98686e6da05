#pragma once
// The game's view of the pointer and keyboard for the current frame. Mouse
// and touch both drive the primary pointer (button 0). Positions are window
// pixels with the origin at the bottom left.
//
// Fed once a frame in MainLoop's input stage: the installed source is
// polled, then queued events are applied. The state belongs to the current
// Engine: a new one starts with nothing held or queued and no source.
#include "platform/engine/Engine.h"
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

    static bool ButtonPressed(int button) { return State().buttonDown(button); }
    static bool ButtonHeld(int button) { return State().buttonHeld(button); }
    static bool ButtonReleased(int button) { return State().buttonUp(button); }
    static glm::vec2 mousePosition() { return State().position(); }
    // "Mouse X" or "Mouse Y"; any other name logs an error once and reads 0.
    static float Axis(std::string_view name);

    static bool KeyPressed(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyReleased(std::string_view key);

    // Off: only the first finger reaches the game; others are ignored.
    static bool multiTouchEnabled() { return State().multiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool enabled) { State().SetMultiTouchEnabled(enabled); }
    static int touchCount() { return State().touchCount(); }

    static int screenWidth() { return State().screenWidth(); }
    static int screenHeight() { return State().screenHeight(); }
    static void SetScreenSize(int width, int height) { State().SetScreenSize(width, height); }

    static InputState& state() { return State(); }
    // The source polled each frame (a script); null for none.
    static void SetSource(std::unique_ptr<InputSource> source) { Engine::Current()._inputSource = std::move(source); }
    static InputSource* source() { return Engine::Current()._inputSource.get(); }

    // Polls the source with `now` (seconds since the run began), then applies
    // this frame's events. The main loop calls it; tools without a scene may too.
    static void BeginFrame(double now);

private:
    static InputState& State() { return Engine::Current()._input; }
};

}  // namespace engine
