#include "platform/render/TextureFactory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TextureFactoryTest, AStarStandsOnItsPointsAndARingIsHollow) {
    const TextureData star = TextureFactory::Star(128);
    EXPECT_FLOAT_EQ(star.GetPixel(64, 64).a, 1.0f) << "solid in the middle";
    EXPECT_FLOAT_EQ(star.GetPixel(2, 2).a, 0.0f) << "clear in the corners";
    EXPECT_GT(star.GetPixel(64, 6).a, 0.5f) << "a point straight up (row 0 is the top)";
    EXPECT_FLOAT_EQ(star.GetPixel(64, 122).a, 0.0f) << "and a notch straight down";
    for (int y = 0; y < 128; y += 7)
        for (int x = 0; x < 64; x += 5)
            EXPECT_NEAR(star.GetPixel(x, y).a, star.GetPixel(127 - x, y).a, 1e-6f) << "mirrored at " << x << "," << y;

    const TextureData ring = TextureFactory::Ring(128, 0.2f);
    EXPECT_FLOAT_EQ(ring.GetPixel(64, 64).a, 0.0f) << "hollow";
    EXPECT_FLOAT_EQ(ring.GetPixel(64, 6).a, 1.0f) << "its band";
    EXPECT_FLOAT_EQ(ring.GetPixel(1, 1).a, 0.0f);
}

}  // namespace
