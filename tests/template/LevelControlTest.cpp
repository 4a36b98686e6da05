/*
 * Takes one level through its whole course: waiting, started by a tap, finished, panel played,
 * next button pressed. At the stages it checks the player's control, the camera, the counter and
 * the completion count. The finish is entered twice and the screen tapped again at the end, to
 * show that neither repeats its effect.
 */
#include "support/TemplateLevelFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using LevelControlTest = TemplateLevelFixture;

TEST_F(LevelControlTest, TheFirstPressStartsTheLevelAndTheFinishCompletesItOnce) {
    Frames(10);
    EXPECT_FALSE(level->levelStarted) << "waits for a press";
    Tap();
    EXPECT_TRUE(level->levelStarted);
    EXPECT_TRUE(control->isItEnabled);
    EXPECT_TRUE(camera->cameraFollowActive);
    EXPECT_TRUE(label->sceneObject().IsActiveSelf()) << "the counter shows";
    EXPECT_EQ(camera->positionDifference, glm::vec3(0, -3.5f, 6)) << "taken before the first frame";
    Frames(5);
    // The camera sits at the player's position minus the stored offset, so 3.5 above and 6 behind,
    // wherever the player has run to.
    EXPECT_NEAR(glm::distance(camera->transform().position(), player->transform().position() - glm::vec3(0, -3.5f, 6)),
                0.0f, 1e-4f);

    // The callback is called directly with the player's collider, so the finish needs no shape and
    // no real overlap.
    finish->OnTriggerEntered(*playerCollider);
    EXPECT_FALSE(control->isItEnabled);
    EXPECT_FALSE(label->sceneObject().IsActiveSelf()) << "the counter hides";
    // Noted before the pull, whose target lies at a height of 3.
    const float y = player->transform().position().y;
    Frames(30);  // half a second later the player enters again
    finish->OnTriggerEntered(*playerCollider);
    // 30 + 31 frames of 1/60 s come to just over one second since the first entry.
    Frames(31);
    // One second after the first entry: pulled home and the panel begun; a
    // second run would have restarted both.
    EXPECT_NEAR(player->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(player->transform().position().y, y, 1e-3f) << "the pull keeps the height";
    EXPECT_GT(Scale(panel->background.Get()), 0.0f);
    EXPECT_TRUE(panel->seq.IsActive());
    // Five more seconds outlast the 3.75 s that a three-star panel takes.
    Frames(300);
    EXPECT_FLOAT_EQ(Scale(panel->next.Get()), 1.0f);
    EXPECT_EQ(game->completions, 0) << "reported only by the next button";

    // Runs the button's handler directly; it both reports the completion and puts the panel's
    // elements back to zero scale.
    panel->ButtonFunction();
    EXPECT_EQ(game->completions, 1);
    const std::vector<const Component*> elements{panel->background.Get(), panel->levelComplete.Get(),
                                                 panel->stars[2].Get(), panel->next.Get()};
    for (const Component* element : elements) EXPECT_EQ(Scale(element), 0.0f) << element->sceneObject().name;
    Tap();
    EXPECT_EQ(game->completions, 1) << "a press after the start does nothing";
}

}  // namespace
