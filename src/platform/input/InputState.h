#pragma once
// The pointer and keyboard as one frame sees them. Sources queue events at
// any time; BeginFrame applies them in order, but stops before a second
// change of the same button or key, so a press and release that both came
// between two frames are seen by two consecutive frames, never lost.
#include "platform/input/InputEvent.h"

#include <glm/glm.hpp>

#include <array>
#include <deque>
#include <set>
#include <string>

namespace engine {

class InputState {
public:
    static constexpr int BUTTON_COUNT = 3;

    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();
    // Forgets queued events, held buttons and keys, and where the pointer was (a new run).
    void Clear();
    // Queues a release of every button and key held once the queue is applied,
    // so nothing stays stuck down when the window loses the focus.
    void ReleaseAll();

    bool buttonDown(int button) const { return Valid(button) && _buttons[button].down; }
    bool buttonHeld(int button) const { return Valid(button) && _buttons[button].held; }
    bool buttonUp(int button) const { return Valid(button) && _buttons[button].up; }
    // Pixels, origin bottom left.
    glm::vec2 position() const { return _position; }
    // Pixels moved by move events this frame; a press that lands somewhere
    // (a finger touching down) moves the pointer without counting as motion.
    glm::vec2 delta() const { return _delta; }

    bool keyDown(const std::string& key) const { return _keysDown.contains(key); }
    bool keyHeld(const std::string& key) const { return _keysHeld.contains(key); }
    bool keyUp(const std::string& key) const { return _keysUp.contains(key); }

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    bool multiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }
    int touchCount() const { return _touchCount; }
    void SetTouchCount(int count) { _touchCount = count; }

    size_t queuedEvents() const { return _queue.size(); }

private:
    struct Button {
        bool down = false, held = false, up = false;
    };
    static bool Valid(int button) { return button >= 0 && button < BUTTON_COUNT; }
    // Something went down, up or moved this frame: the next frame clears it.
    bool ChangedThisFrame() const {
        for (const Button& button : _buttons) {
            if (button.down || button.up) return true;
        }
        return !_keysDown.empty() || !_keysUp.empty() || _delta != glm::vec2(0.0f);
    }
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event, std::array<bool, BUTTON_COUNT>& changed, std::set<std::string>& keysChanged);

    std::deque<InputEvent> _queue;
    std::array<Button, BUTTON_COUNT> _buttons{};
    glm::vec2 _position{0.0f};
    glm::vec2 _delta{0.0f};
    std::set<std::string> _keysDown, _keysHeld, _keysUp;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    bool _multiTouchEnabled = true;
    int _touchCount = 0;
};

}  // namespace engine
