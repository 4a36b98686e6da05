/*
 * Feeds water positions to a WetMarks component in a fixture scene and reads the patches back with
 * Collect, which fills two parallel arrays and returns how many entries count. Times are passed in
 * as plain numbers, so no frames have to run.
 */
#include "platform/render/WetMarks.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {
class WetMarksTest : public SceneFixture {
protected:
    WetMarks& marks = scene.CreateObject("Marks").Add<WetMarks>();
    int Wet(float now, glm::vec4* spots, float* wetness) const { return marks.Collect(now, spots, wetness); }
};
}  // namespace

TEST_F(WetMarksTest, WaterHeldOnOneSpotSoaksItAndItDriesOut) {
    glm::vec4 spots[WetMarks::MAX_SPOTS];
    float wetness[WetMarks::MAX_SPOTS];
    EXPECT_EQ(Wet(0.0f, spots, wetness), 0) << "dry at first";
    // The sixty calls drift only 0.059 along z in total, so they must feed a single patch. The
    // last comes at 59/60 s, just before the reading at 1 s.
    for (int frame = 0; frame < 60; ++frame) marks.Wet({1.0f, 0.0f, 5.0f + frame * 0.001f}, frame / 60.0f);
    ASSERT_EQ(Wet(1.0f, spots, wetness), 1) << "one patch under a held stream";
    EXPECT_GT(spots[0].w, marks.radius) << "it spread";
    EXPECT_LE(spots[0].w, marks.grownRadius);
    EXPECT_NEAR(wetness[0], 1.0f, 0.01f);
    const float half = 1.0f + marks.dryingSeconds * 0.5f;
    ASSERT_EQ(Wet(half, spots, wetness), 1);
    EXPECT_NEAR(wetness[0], 0.5f, 0.01f);
    EXPECT_EQ(Wet(1.0f + marks.dryingSeconds + 0.01f, spots, wetness), 0) << "dry again";
}

TEST_F(WetMarksTest, ASweepLeavesATrailAndTheOldestSpotMakesWayForANewOne) {
    glm::vec4 spots[WetMarks::MAX_SPOTS];
    float wetness[WetMarks::MAX_SPOTS];
    // Two calls more than there is room for, one unit apart so that they do not merge: x = 0 and x
    // = 1 lose their places, which leaves 2 as the smallest x.
    for (int i = 0; i < WetMarks::MAX_SPOTS + 2; ++i) marks.Wet({static_cast<float>(i), 0.0f, 0.0f}, i * 0.1f);
    const float now = (WetMarks::MAX_SPOTS + 1) * 0.1f;
    ASSERT_EQ(Wet(now, spots, wetness), WetMarks::MAX_SPOTS);
    float nearest = 1e9f;
    for (int i = 0; i < WetMarks::MAX_SPOTS; ++i) {
        nearest = std::min(nearest, spots[i].x);
        EXPECT_GT(wetness[i], 0.0f);
    }
    EXPECT_EQ(nearest, 2.0f) << "the two oldest spots moved to the newest places";
}
