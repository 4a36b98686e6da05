#include "platform/input/Input.h"

#include "platform/input/KeyNames.h"
#include "platform/log/Log.h"

#include <set>

namespace engine {

float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return _state.delta().x * MOUSE_AXIS_PER_PIXEL;
    if (name == "Mouse Y") return _state.delta().y * MOUSE_AXIS_PER_PIXEL;
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(name)) {
        reported.emplace(name);
        Log::Error("Input has no axis \"{}\"; the axes are \"Mouse X\" and \"Mouse Y\"", name);
    }
    return 0.0f;
}

bool Input::KeyPressed(std::string_view key) { return _state.keyDown(KeyNames::Normalise(key)); }
bool Input::KeyHeld(std::string_view key) { return _state.keyHeld(KeyNames::Normalise(key)); }
bool Input::KeyReleased(std::string_view key) { return _state.keyUp(KeyNames::Normalise(key)); }

void Input::BeginFrame(double now) {
    if (_source) _source->Poll(now, _state);
    _state.BeginFrame();
}

void Input::Reset() {
    _state.Clear();
    _state.SetMultiTouchEnabled(true);
    _state.BeginFrame();
    _source.reset();
}

}  // namespace engine
