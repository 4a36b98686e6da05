/*
 * Translates one SDL event per call into input events pushed onto the InputState, with positions
 * turned into window pixels. Mouse and touch each drop the copies SDL synthesises from the other,
 * so one gesture is not queued twice. Finger ids are remembered between calls: the primary finger
 * acts as button 0, while the others only change the touch count. Losing focus clears the
 * remembered fingers along with everything held.
 */
#include "platform/input/SdlInputFeed.h"

#include "platform/input/InputState.h"
#include "platform/input/KeyNames.h"

#include <SDL.h>

namespace engine {

namespace {

int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// Mouse rows count down from the top; ours count up from the bottom.
glm::vec2 MousePixels(int x, int y, const InputState& state) {
    // With a height of 600, the top row 0 becomes 599 and the bottom row 599 becomes 0; without
    // the - 1 each row would land one pixel too high.
    return {static_cast<float>(x), static_cast<float>(state.screenHeight() - 1 - y)};
}

glm::vec2 FingerPixels(float x, float y, const InputState& state) {
    // Fractions of the window are not rows, so there is no - 1 here: with a height of 600, y =
    // 0.25 gives 450 and y = 0 gives 600.
    return {x * static_cast<float>(state.screenWidth()), (1.0f - y) * static_cast<float>(state.screenHeight())};
}

}  // namespace

bool SdlInputFeed::Handle(const SDL_Event& event, InputState& state) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive again as synthetic mouse events; the finger path handles them.
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        const int button = ButtonIndex(event.button.button);
        if (button < 0) return true;
        const glm::vec2 at = MousePixels(event.button.x, event.button.y, state);
        state.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(button, at) : InputEvent::Up(button, at));
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        state.Push(InputEvent::Move(MousePixels(event.motion.x, event.motion.y, state)));
        return true;
    case SDL_FINGERDOWN: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const int64_t finger = event.tfinger.fingerId;
        // A finger that lands second never becomes the primary, even after the primary lifts; only
        // a new touch can take the free place.
        if (!_primaryFinger) {
            _primaryFinger = finger;
            state.Push(InputEvent::Down(0, FingerPixels(event.tfinger.x, event.tfinger.y, state)));
        } else if (state.multiTouchEnabled()) {
            _otherFingers.insert(finger);
        }
        // The 1 is the primary finger, which was either set before this event or just now.
        state.SetTouchCount(1 + static_cast<int>(_otherFingers.size()));
        return true;
    }
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        // An empty optional equals no id, so motion without a primary finger pushes nothing.
        if (_primaryFinger == event.tfinger.fingerId)
            state.Push(InputEvent::Move(FingerPixels(event.tfinger.x, event.tfinger.y, state)));
        return true;
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const int64_t finger = event.tfinger.fingerId;
        if (_primaryFinger == finger) {
            _primaryFinger.reset();
            state.Push(InputEvent::Up(0, FingerPixels(event.tfinger.x, event.tfinger.y, state)));
        }
        _otherFingers.erase(finger);
        state.SetTouchCount((_primaryFinger ? 1 : 0) + static_cast<int>(_otherFingers.size()));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key sends repeated key-downs; only the first counts as a press.
        if (event.key.repeat) return true;
        const std::string name = KeyNames::Normalise(SDL_GetKeyName(event.key.keysym.sym));
        if (name.empty()) return true;
        state.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyPress(name) : InputEvent::KeyRelease(name));
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            state.SetScreenSize(event.window.data1, event.window.data2);
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The releases may never come to us now.
            _primaryFinger.reset();
            _otherFingers.clear();
            state.SetTouchCount(0);
            state.ReleaseAll();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace engine
