#pragma once
// The colour maths of the lit shaders, mirrored on the CPU so it can be checked and
// used for authored colours: sRGB decode and encode (cheap fits, no pow(), which
// software GL pays dearly for) and the filmic tone curve that keeps lit whites below
// full white. ShaderSources::COLOR_CURVES holds the same formulas in GLSL.
#include <glm/vec3.hpp>

namespace engine {

namespace ColorCurves {

// How much the lit scene is brightened before the tone curve: a white surface facing
// the sun at noon lands near 90 % of display white, where its texture still shows.
inline constexpr float EXPOSURE = 1.15f;

// sRGB (display) to linear light; error below 0.5 % over [0, 1].
glm::vec3 ToLinear(glm::vec3 srgb);
// Linear light to sRGB (display); the inverse of ToLinear within 1 %.
glm::vec3 ToSrgb(glm::vec3 linear);
// Filmic curve on linear light: a gentle toe, a long shoulder; monotonic, 0 at 0,
// below 1 for every finite input.
glm::vec3 ToneMap(glm::vec3 linear);
// The whole way from a lit linear colour to what the screen shows.
glm::vec3 ToDisplay(glm::vec3 linear);

}  // namespace ColorCurves

}  // namespace engine
