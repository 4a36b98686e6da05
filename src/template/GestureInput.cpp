/*
 * Converts pointer pixels and axis readings into screen-relative numbers, reading the screen size
 * anew at each call.
 */
#include "template/GestureInput.h"

#include "platform/input/Input.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

float GestureInput::Width() { return std::max(1.0f, static_cast<float>(Input::screenWidth())); }

float GestureInput::Height() { return std::max(1.0f, static_cast<float>(Input::screenHeight())); }

glm::vec2 GestureInput::Swipe() {
    return {Input::Axis("Mouse X") * 1000.0f / Width(), Input::Axis("Mouse Y") * 1000.0f / Height()};
}

glm::vec2 GestureInput::Displacement(glm::vec2 pressPos) {
    // Each axis is divided by its own size: on a 1080 x 1920 screen, 108 pixels read 100 across
    // but 56.25 up.
    const glm::vec2 moved = PointerPosition() - pressPos;
    return {moved.x * 1000.0f / Width(), moved.y * 1000.0f / Height()};
}

glm::vec2 GestureInput::PointerPosition() { return Input::mousePosition(); }

}  // namespace splashrun
