/*
 * Turns a queue of pointer and key events into what one frame sees as pressed, held and released.
 * BeginFrame clears the last frame's changes, then applies events from the front until one has to
 * wait; that one and all behind it stay queued in order.
 */
#include "platform/input/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    if (_queue.empty() && !ChangedThisFrame()) return;
    for (Button& button : _buttons) button.down = button.up = false;
    _keysDown.clear();
    _keysUp.clear();
    _delta = glm::vec2(0.0f);
    std::array<bool, BUTTON_COUNT> changed{};
    std::set<std::string> keysChanged;
    while (!_queue.empty() && Apply(_queue.front(), changed, keysChanged)) _queue.pop_front();
}

bool InputState::Apply(const InputEvent& event, std::array<bool, BUTTON_COUNT>& changed,
                       std::set<std::string>& keysChanged) {
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::PointerMove:
        // Moves add up: going from x 100 to 110 and then 105 in one frame gives a delta of 5.
        _delta += event.position - _position;
        _position = event.position;
        return true;
    case Type::PointerDown:
    case Type::PointerUp: {
        if (!Valid(event.button)) return true;
        // Down, up, down queued together therefore take three frames.
        if (changed[event.button]) return false;
        Button& button = _buttons[event.button];
        const bool pressing = event.type == Type::PointerDown;
        if (button.held == pressing) return true;  // a repeat of the state it is in
        if (event.hasPosition) {
            // A release with a position ends a drag, so its last stretch counts as motion.
            if (!pressing) _delta += event.position - _position;
            _position = event.position;
        }
        button.held = pressing;
        (pressing ? button.down : button.up) = true;
        changed[event.button] = true;
        return true;
    }
    case Type::KeyDown:
    case Type::KeyUp: {
        if (keysChanged.contains(event.key)) return false;
        const bool pressing = event.type == Type::KeyDown;
        if (_keysHeld.contains(event.key) == pressing) return true;
        if (pressing) {
            _keysHeld.insert(event.key);
            _keysDown.insert(event.key);
        } else {
            _keysHeld.erase(event.key);
            _keysUp.insert(event.key);
        }
        keysChanged.insert(event.key);
        return true;
    }
    }
    return true;
}

// The screen size and the multi-touch setting are kept.
void InputState::Clear() {
    _queue.clear();
    _buttons = {};
    _position = glm::vec2(0.0f);
    _delta = glm::vec2(0.0f);
    _keysDown.clear();
    _keysHeld.clear();
    _keysUp.clear();
    _touchCount = 0;
}

void InputState::ReleaseAll() {
    // Releases of things not held are ignored when applied, so queue them all.
    for (int button = 0; button < BUTTON_COUNT; ++button) Push(InputEvent::Up(button));
    // Keys whose press is still queued are added below, or they would become held with no release
    // behind them.
    std::set<std::string> keys = _keysHeld;
    for (const InputEvent& event : _queue) {
        if (event.type == InputEvent::Type::KeyDown) keys.insert(event.key);
    }
    for (const std::string& key : keys) Push(InputEvent::KeyRelease(key));
}

void InputState::SetScreenSize(int width, int height) {
    // At least 1, so dividing by the size cannot divide by zero.
    _screenWidth = width > 0 ? width : 1;
    _screenHeight = height > 0 ? height : 1;
}

}  // namespace engine
