/*
 * Compares the length of the panel's sequence for several star counts, then plays a two-star panel
 * to its end to see which stars show.
 */
#include "support/TemplateLevelFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using CompleteUITest = TemplateLevelFixture;

TEST_F(CompleteUITest, ThePanelTakesItsTimeForItsStarsAndClampsTheirNumber) {
    struct Case {
        int authored;
        int stored;
        float seconds;  // 0.75 + 0.5 n + (1 if n > 0) + 0.5
    };
    // Three stars take 0.75 + 1.5 + 1 + 0.5 = 3.75 s. An authored 5 drops to 3, the number of
    // stars on the panel, and -2 rises to 0.
    for (const Case c : {Case{0, 0, 1.25f}, Case{3, 3, 3.75f}, Case{5, 3, 3.75f}, Case{-2, 0, 1.25f}}) {
        panel->starsQuantity = c.authored;
        panel->LevelComplete();
        EXPECT_EQ(panel->starsQuantity, c.stored) << c.authored;
        EXPECT_NEAR(panel->seq.Duration(), c.seconds, 1e-4f) << c.authored;
        panel->DeffaultUI();
    }
    panel->starsQuantity = 2;
    panel->LevelComplete();
    // Four seconds outlast the two-star sequence of 0.75 + 1 + 1 + 0.5 = 3.25 s.
    Frames(4 * 60);
    EXPECT_FLOAT_EQ(Scale(panel->stars[0].Get()), 1.0f);
    EXPECT_FLOAT_EQ(Scale(panel->stars[1].Get()), 1.0f);
    EXPECT_FLOAT_EQ(Scale(panel->stars[2].Get()), 0.0f) << "the third star stays hidden";
    EXPECT_NEAR(glm::angle(panel->stars[0]->transform().localRotation()), 0.0f, 1e-3f) << "the shake comes to rest";
}

}  // namespace
