/*
 * Runs a texture scroller on a bare mesh and reads the shared material it writes to. The scroll
 * depends on time and speed, the tiling on how far a second object has been stretched since the
 * start.
 */
#include "platform/render/MeshRenderer.h"
#include "screens/UVMover.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class UVMoverTest : public SceneFixture {
protected:
    UVMoverTest() {
        river = &scene.CreateObject("River").Add<MeshRenderer>();
        river->textureOffset = {0.3f, 0.25f};
        river->textureTiling = {2, 4};
        stretch = &scene.CreateObject("Stretch");
        mover = &scene.CreateObject("Mover").Add<UVMover>();
        mover->Model = river;
        mover->ScalingObject = &stretch->transform();
        mover->Speed = 0.5f;
    }
    Material& material() { return river->sharedMaterial(); }

    MeshRenderer* river = nullptr;
    SceneObject* stretch = nullptr;
    UVMover* mover = nullptr;
};

TEST_F(UVMoverTest, ScrollsFromZeroKeepsItsProportionAndPutsTheStartBack) {
    Frames(1, 0.0f);
    // At speed 0.5, 2 s make one full turn, and the offset there is -1, not 0.
    Frames(8, 0.25f);  // 2 s
    EXPECT_FLOAT_EQ(material().mainTextureOffset.y, -1.0f);
    EXPECT_FLOAT_EQ(material().mainTextureOffset.x, 0.0f) << "the sideways offset is forced to 0";
    EXPECT_EQ(material().mainTextureScale, glm::vec2(2, 4));

    stretch->transform().SetLocalScale({1, 2, 1});
    Frames(1, 0.25f);
    EXPECT_EQ(material().mainTextureScale, glm::vec2(2, 8)) << "twice as tall, twice the tiling";

    // Disabling puts back the start offset of 0.25 and the 2 by 4 tiling, but x stays 0 instead of
    // returning to 0.3.
    mover->SetEnabled(false);
    EXPECT_EQ(material().mainTextureOffset, glm::vec2(0, 0.25f));
    EXPECT_EQ(material().mainTextureScale, glm::vec2(2, 4));
}

TEST_F(UVMoverTest, TheOffsetWrapsAndAFlatStartKeepsTheTiling) {
    // The first frame must see the zero height: it becomes the start height, and no ratio can be
    // taken against it. The later height of 3 therefore leaves the tiling at 4, not 12.
    stretch->transform().SetLocalScale({1, 0, 1});
    Frames(1, 0.0f);
    stretch->transform().SetLocalScale({1, 3, 1});
    float lowest = 0.0f, highest = -1.0f;
    for (int i = 0; i < 1000; ++i) {
        Frames(1, 0.37f);
        lowest = std::min(lowest, material().mainTextureOffset.y);
        highest = std::max(highest, material().mainTextureOffset.y);
    }
    EXPECT_GE(lowest, -1.0f) << "after 185 turns of the texture the offset is still small";
    EXPECT_LT(highest, 0.0f);
    EXPECT_NEAR(mover->offset(), -(1000 * 0.37f * 0.5f - std::floor(1000 * 0.37f * 0.5f)), 1e-3f);
    EXPECT_EQ(material().mainTextureScale, glm::vec2(2, 4)) << "a mesh that started flat keeps its start tiling";
}

}  // namespace
