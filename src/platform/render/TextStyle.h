#pragma once
// Extras drawn with a label. Widths and offsets are screen pixels.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct TextStyle {
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;        // 0: no outline
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    glm::vec2 shadowOffset{0.0f};     // (0, 0): no shadow; (2, -3) drops it right and down
    float shadowSoftness = 0.08f;     // widens the shadow's edge, in field units
};

}  // namespace engine
