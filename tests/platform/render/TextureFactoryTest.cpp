/*
 * Checks generated shape textures by sampling their alpha at chosen points: inside the shape,
 * outside it and in the corners. Star and ring are sampled by pixel, while the wedge goes through
 * AlphaAt, which turns a radius and an angle into a pixel.
 */
#include "platform/render/TextureFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

TEST(TextureFactoryTest, AStarStandsOnItsPointsAndARingIsHollow) {
    const TextureData star = TextureFactory::Star(128);
    EXPECT_FLOAT_EQ(star.GetPixel(64, 64).a, 1.0f) << "solid in the middle";
    EXPECT_FLOAT_EQ(star.GetPixel(2, 2).a, 0.0f) << "clear in the corners";
    EXPECT_GT(star.GetPixel(64, 6).a, 0.5f) << "a point straight up (row 0 is the top)";
    EXPECT_FLOAT_EQ(star.GetPixel(64, 122).a, 0.0f) << "and a notch straight down";
    // The axis lies between columns 63 and 64, so column x mirrors 127 - x. Sampling in steps of 7
    // and 5 is enough to compare the halves.
    for (int y = 0; y < 128; y += 7)
        for (int x = 0; x < 64; x += 5)
            EXPECT_NEAR(star.GetPixel(x, y).a, star.GetPixel(127 - x, y).a, 1e-6f) << "mirrored at " << x << "," << y;

    const TextureData ring = TextureFactory::Ring(128, 0.2f);
    EXPECT_FLOAT_EQ(ring.GetPixel(64, 64).a, 0.0f) << "hollow";
    EXPECT_FLOAT_EQ(ring.GetPixel(64, 6).a, 1.0f) << "its band";
    EXPECT_FLOAT_EQ(ring.GetPixel(1, 1).a, 0.0f);
}

// Alpha at `radius` (0..1 of the half size) and `degrees` clockwise from up.
float AlphaAt(const TextureData& t, float radius, float degrees) {
    const float half = static_cast<float>(t.width) * 0.5f;
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    // Sine for x and cosine for y make the angle start at up and grow clockwise. At 128 wide,
    // radius 0.6 and 90 degrees give x = 64 + 38.4, cut to 102, and y = 64.
    const int x = static_cast<int>(half + std::sin(a) * radius * half);
    const int y = static_cast<int>(half - std::cos(a) * radius * half);  // row 0 is the top
    return t.GetPixel(x, y).a;
}

}  // namespace

TEST(TextureFactoryTest, WedgeCoversItsAngleAroundUpWithinTheDisc) {
    const TextureData wedge = TextureFactory::Wedge(128, 45.0f);
    struct Case {
        float radius, degrees, alpha;
    };
    // A 45 degree wedge reaches 22.5 degrees to either side of up, so 18 is inside and 28 is
    // outside.
    const Case cases[] = {
        {0.6f, 0.0f, 1.0f},  {0.6f, 18.0f, 1.0f}, {0.6f, -18.0f, 1.0f}, {0.6f, 28.0f, 0.0f},
        {0.6f, 90.0f, 0.0f}, {0.6f, 180.0f, 0.0f}, {0.9f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(AlphaAt(wedge, c.radius, c.degrees), c.alpha, 0.01f) << c.degrees;
    // A full 360 degrees closes the wedge into a disc, so straight down is now covered.
    const TextureData disc = TextureFactory::Wedge(64, 360.0f);
    EXPECT_NEAR(AlphaAt(disc, 0.7f, 180.0f), 1.0f, 0.01f);
    EXPECT_EQ(disc.GetPixel(0, 0).a, 0.0f) << "the corners stay clear";
}
