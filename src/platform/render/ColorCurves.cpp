/*
 * Fits sRGB decoding and encoding with polynomials and roots, and chains exposure, tone curve and
 * encoding for display.
 */
#include "platform/render/ColorCurves.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>

namespace engine {

namespace ColorCurves {

glm::vec3 ToLinear(glm::vec3 srgb) {
    const glm::vec3 c = glm::clamp(srgb, 0.0f, 1.0f);
    return c * (c * (c * 0.305306011f + 0.682171111f) + 0.012522878f);
}

glm::vec3 ToSrgb(glm::vec3 linear) {
    const glm::vec3 c = glm::clamp(linear, 0.0f, 1.0f);
    // Repeated roots give the powers 1/2, 1/4 and 1/8 without pow().
    const glm::vec3 s1 = glm::sqrt(c);
    const glm::vec3 s2 = glm::sqrt(s1);
    const glm::vec3 s3 = glm::sqrt(s2);
    return glm::clamp(0.662002687f * s1 + 0.684122060f * s2 - 0.323583601f * s3 - 0.0225411470f * c, 0.0f, 1.0f);
}

glm::vec3 ToneMap(glm::vec3 linear) {
    // A rational filmic fit; its shoulder approaches 1 but never reaches it.
    const glm::vec3 x = glm::max(linear, 0.0f);
    // For large x the fraction tends to 2.51 / 2.43, so the last factor brings the limit down to
    // 1.
    return x * (x * 2.51f + 0.03f) / (x * (x * 2.43f + 0.59f) + 0.14f) * (2.43f / 2.51f);
}

glm::vec3 ToDisplay(glm::vec3 linear) { return ToSrgb(ToneMap(linear * EXPOSURE)); }

}  // namespace ColorCurves

}  // namespace engine
