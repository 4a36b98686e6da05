/*
 * Answers axis and key queries from the current engine's input state and starts each input frame.
 * Key names are lowered before the lookup, so "Space" and "space" ask about the same key.
 */
#include "platform/input/Input.h"

#include "platform/input/KeyNames.h"
#include "platform/log/Log.h"

#include <set>

namespace engine {

float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return State().delta().x * MOUSE_AXIS_PER_PIXEL;
    if (name == "Mouse Y") return State().delta().y * MOUSE_AXIS_PER_PIXEL;
    // Shared by all engines, so a wrong name is logged once per process.
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(name)) {
        reported.emplace(name);
        Log::Error("Input has no axis \"{}\"; the axes are \"Mouse X\" and \"Mouse Y\"", name);
    }
    return 0.0f;
}

bool Input::KeyPressed(std::string_view key) { return State().keyDown(KeyNames::Normalise(key)); }
bool Input::KeyHeld(std::string_view key) { return State().keyHeld(KeyNames::Normalise(key)); }
bool Input::KeyReleased(std::string_view key) { return State().keyUp(KeyNames::Normalise(key)); }

void Input::BeginFrame(double now) {
    InputState& state = State();
    // Polled first, so events due now are applied in this same frame.
    if (InputSource* polled = source()) polled->Poll(now, state);
    state.BeginFrame();
}

}  // namespace engine
