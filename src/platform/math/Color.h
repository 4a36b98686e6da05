/*
 * Holds a colour as four floats, opaque white by default, and borrows glm's vector arithmetic for
 * blending.
 */
#pragma once
// An RGBA colour with components in [0, 1].
#include <glm/glm.hpp>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(glm::vec4 v) { return {v.r, v.g, v.b, v.a}; }
    // Alpha is mixed like the other channels and t is not clamped: a quarter of the way from Black
    // to White is an opaque 0.25 grey.
    static Color Lerp(Color from, Color to, float t) { return FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), t)); }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
