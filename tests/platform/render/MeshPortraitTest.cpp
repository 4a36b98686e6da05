#include "platform/render/MeshPortrait.h"

#include "platform/render/MeshFactory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MeshPortraitTest, AMeshFillsThePictureOnAClearGroundWithADarkRim) {
    MeshData box = MeshFactory::Box({2.0f, 1.0f, 1.0f});
    box.SetColor({1.0f, 0.2f, 0.2f, 1.0f});
    const TextureData picture = MeshPortrait::Draw(box, 64);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    const glm::vec4 centre = picture.GetPixel(32, 32);
    EXPECT_EQ(centre.a, 1.0f);
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.25f) << "the item's own colour, shaded";
    EXPECT_EQ(picture.GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(picture.GetPixel(63, 63).a, 0.0f);

    // Scanning in from the left edge along the middle row: clear, then the
    // dark rim, then the item. The widest side spans the picture but its margins.
    int firstSolid = -1, rim = -1;
    for (int x = 0; x < 64 && firstSolid < 0; ++x) {
        const glm::vec4 p = picture.GetPixel(x, 32);
        if (p.a > 0.0f && p.r < 0.3f && rim < 0) rim = x;
        if (p.a == 1.0f && p.r > 0.5f) firstSolid = x;
    }
    ASSERT_GE(rim, 0);
    EXPECT_LT(rim, firstSolid);
    EXPECT_LE(firstSolid, 8);
    EXPECT_GE(firstSolid, 3);
}

TEST(MeshPortraitTest, NothingToDrawIsAClearPicture) {
    const TextureData picture = MeshPortrait::Draw(MeshData{}, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(picture.GetPixel(x, y).a, 0.0f);
}

}  // namespace
