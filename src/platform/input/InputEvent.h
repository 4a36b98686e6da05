#pragma once
// One change of the pointer or the keyboard, as a source reports it. Sources
// queue these; InputState applies them frame by frame.
#include <glm/glm.hpp>

#include <string>

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

    Type type = Type::PointerMove;
    int button = 0;              // 0 primary (left mouse or first finger), 1 secondary, 2 middle
    glm::vec2 position{0.0f};    // pixels, origin bottom left
    bool hasPosition = false;    // an up may come without one
    std::string key;             // lower-case key name for key events ("c", "space")

    static InputEvent Down(int button, glm::vec2 at) { return {Type::PointerDown, button, at, true, {}}; }
    static InputEvent Move(glm::vec2 to) { return {Type::PointerMove, 0, to, true, {}}; }
    static InputEvent Up(int button) { return {Type::PointerUp, button, {}, false, {}}; }
    static InputEvent Up(int button, glm::vec2 at) { return {Type::PointerUp, button, at, true, {}}; }
    static InputEvent KeyPress(std::string name) { return {Type::KeyDown, 0, {}, false, std::move(name)}; }
    static InputEvent KeyRelease(std::string name) { return {Type::KeyUp, 0, {}, false, std::move(name)}; }
};

}  // namespace engine
