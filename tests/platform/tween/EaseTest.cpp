/*
 * Checks EaseValue against tables of reference values. One table holds a midpoint for each listed
 * curve with default parameters and serves two tests, one for the ends and midpoint and one for
 * times outside 0 to 1. The other table sets overshoot and period by hand. Row names go into
 * SCOPED_TRACE, so a failure tells which row it came from.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct Case {
    const char* name;
    Ease ease;
    float half;  // reference value at t = 0.5
};

// Midpoints follow from the curve formulas: InSine is 1 - cos(45 degrees) = 0.2929 and OutCubic is
// 1 - 0.5^3 = 0.875. OutBack and OutElastic swing past the end, so a midpoint above 1 is right for
// them.
const Case CASES[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.29289322f},
    {"OutSine", Ease::OutSine, 0.70710678f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InCirc", Ease::InCirc, 0.13397460f},
    {"OutCirc", Ease::OutCirc, 0.86602540f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"Flash", Ease::Flash, 0.5f},
};

}  // namespace

TEST(EaseTest, EveryCurveHasExactEndsAndItsReferenceMidpoint) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        // The exact ends must not hide a jump: just inside them the curve is already close.
        EXPECT_NEAR(EaseValue(c.ease, 1e-5f), 0.0f, 0.01f);
        // The margin has to allow for InCirc, which is vertical at its end: here it gives 1 -
        // sqrt(2e-5), about 0.9955.
        EXPECT_NEAR(EaseValue(c.ease, 1.0f - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, OutOfRangeTimesClampToTheEnds) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, DefaultEaseIsOutQuad) { EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad); }

TEST(EaseTest, ParametersShapeBackElasticAndFlash) {
    struct Param {
        const char* name;
        Ease ease;
        float overshoot;
        float period;
        float t;
        float expected;
    };
    // Flash with 3 has three peaks and two falls between them, five strokes of 0.2 each, so t =
    // 0.5 is halfway up the second rise. With a period of 1 the peaks grow as 1/3, 2/3 and 1,
    // which gives half of 2/3 at t = 0.5 and half of 1 at t = 0.9.
    const Param params[] = {
        {"OutBack without overshoot is OutCubic", Ease::OutBack, 0.0f, EASE_DEFAULT_PARAM, 0.5f, 0.875f},
        {"OutElastic amplitude 2 period 0.5", Ease::OutElastic, 2.0f, 0.5f, 0.5f, 0.96875f},
        {"OutElastic amplitude below 1 reads as 1", Ease::OutElastic, 0.5f, EASE_DEFAULT_PARAM, 0.5f, 1.015625f},
        {"Flash x3 first peak", Ease::Flash, 3.0f, 0.0f, 0.2f, 1.0f},
        {"Flash x3 first trough", Ease::Flash, 3.0f, 0.0f, 0.4f, 0.0f},
        {"Flash x3 rising to second peak", Ease::Flash, 3.0f, 0.0f, 0.5f, 0.5f},
        {"Flash x3 growing peaks", Ease::Flash, 3.0f, 1.0f, 0.5f, 1.0f / 3.0f},
        {"Flash x3 growing, last stroke ends at 1", Ease::Flash, 3.0f, 1.0f, 0.9f, 0.5f},
    };
    for (const Param& p : params) {
        SCOPED_TRACE(p.name);
        EXPECT_NEAR(EaseValue(p.ease, p.t, p.overshoot, p.period), p.expected, 1e-5f);
        EXPECT_EQ(EaseValue(p.ease, 1.0f, p.overshoot, p.period), 1.0f);
    }
}
