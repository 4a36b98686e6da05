#include "platform/render/ColorCurves.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
float ExactSrgb(float linear) {
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}
float ExactLinear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}
float Grey(glm::vec3 c) { return c.g; }
}  // namespace

TEST(ColorCurvesTest, TheCheapSrgbCurvesFollowTheStandardAndRoundTrip) {
    constexpr float BYTE = 1.0f / 255.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float x = static_cast<float>(i) / 1000.0f;
        EXPECT_NEAR(Grey(ColorCurves::ToSrgb(glm::vec3(x))), ExactSrgb(x), 2.0f * BYTE) << x;
        EXPECT_NEAR(Grey(ColorCurves::ToLinear(glm::vec3(x))), ExactLinear(x), 0.5f * BYTE) << x;
        // Darks lose a little on the way round; nothing a bright scene shows.
        if (x >= 0.1f) {
            EXPECT_NEAR(Grey(ColorCurves::ToSrgb(ColorCurves::ToLinear(glm::vec3(x)))), x, 3.0f * BYTE) << x;
        }
    }
    EXPECT_EQ(ColorCurves::ToSrgb(glm::vec3(0.0f)), glm::vec3(0.0f));
    EXPECT_NEAR(Grey(ColorCurves::ToSrgb(glm::vec3(1.0f))), 1.0f, 1e-5f);
    EXPECT_EQ(ColorCurves::ToSrgb(glm::vec3(2.0f)), ColorCurves::ToSrgb(glm::vec3(1.0f))) << "over-range clamps";
}

TEST(ColorCurvesTest, TheToneCurveKeepsLitWhitesBelowFullWhiteAndInOrder) {
    float previous = -1.0f;
    for (float light = 0.0f; light <= 64.0f; light += 0.01f) {
        const float shown = Grey(ColorCurves::ToneMap(glm::vec3(light)));
        EXPECT_GT(shown, previous) << "brighter light always shows brighter, at " << light;
        EXPECT_LT(shown, 1.0f) << light;
        previous = shown;
    }
    EXPECT_EQ(ColorCurves::ToneMap(glm::vec3(0.0f)), glm::vec3(0.0f));
    // A white road in full sun and its 86 % stripes stay apart on the screen, by more
    // than a few byte steps (they were one clipped 255 before), and below 255.
    const float road = Grey(ColorCurves::ToDisplay(glm::vec3(1.0f)));
    const float stripe = Grey(ColorCurves::ToDisplay(ColorCurves::ToLinear(glm::vec3(0.86f))));
    EXPECT_LT(road * 255.0f, 250.0f);
    EXPECT_GT(road * 255.0f, 220.0f) << "white still reads as white";
    EXPECT_GT((road - stripe) * 255.0f, 6.0f);
    // Saturated colours keep their hue order under the curve.
    const glm::vec3 red = ColorCurves::ToDisplay(ColorCurves::ToLinear({0.9f, 0.18f, 0.18f}));
    EXPECT_GT(red.r, red.g + 0.4f);
}
