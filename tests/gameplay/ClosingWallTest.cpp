/*
 * A button's trigger is fired by hand with the projectile shape, and the wall's height is then
 * followed over simulated time. The fixture places one wall at z = 10, runs two frames and keeps
 * pointers to its button and its closing component. The open and close times are set before the
 * first press, and each expected height follows from the time since the latest press.
 */
#include "gameplay/ClosingWall.h"
#include "gameplay/ObstacleButton.h"
#include "platform/assets/PrefabLibrary.h"
#include "support/WaterHitFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class ClosingWallTest : public WaterHitFixture {
protected:
    ClosingWallTest() {
        SceneObject& copy = scene.Spawn(*PrefabLibrary::Get("ClosingWallWithButton"));
        copy.transform().SetPosition({0, 0, 10});
        wall = &copy;
        Frames(2, STEP);
        button = wall->FindInDescendants<ObstacleButton>();
        closing = wall->FindComponent<ClosingWall>();
    }
    float Height() const { return wall->transform().position().y; }
    // Adding 0.5 before the cast rounds to the nearest frame, since a float quotient just under a
    // whole number would otherwise lose one. 0.44 s gives 22 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / STEP + 0.5f), STEP); }

    static constexpr float STEP = 0.02f;
    SceneObject* wall = nullptr;
    ObstacleButton* button = nullptr;
    ClosingWall* closing = nullptr;
};

TEST_F(ClosingWallTest, APressSinksTheWallItStaysDownForItsOpenTimeThenRisesBackToWhereItStood) {
    ASSERT_TRUE(button && closing);
    closing->openSeconds = 1.5f;
    closing->closeSeconds = 0.5f;
    button->OnTriggerEntered(*projectile);
    Seconds(1.0f);
    EXPECT_NEAR(Height(), -ObstacleButton::DROP, 1e-3f) << "the button sinks it as always";
    Seconds(0.44f);
    EXPECT_NEAR(Height(), -ObstacleButton::DROP, 1e-3f) << "still open just before its open time";
    // Now 1.70 s after the press: the rise began at 1.5 s and lasts 0.5 s, so the wall is about
    // two fifths of the way up.
    Seconds(0.26f);
    EXPECT_GT(Height(), -ObstacleButton::DROP + 0.1f) << "rising";
    EXPECT_LT(Height(), 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_NEAR(wall->transform().position().z, 10.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f) << "once up it stays up";
}

TEST_F(ClosingWallTest, APressWhileItRisesSinksItAgainAndTheWaitStartsOver) {
    closing->openSeconds = 1.5f;
    closing->closeSeconds = 1.0f;
    button->OnTriggerEntered(*projectile);
    Seconds(2.0f);  // half-way through the rise
    const float caught = Height();
    ASSERT_GT(caught, -ObstacleButton::DROP + 0.5f);
    ASSERT_LT(caught, -0.5f);
    button->OnTriggerEntered(*projectile);
    Seconds(0.1f);
    EXPECT_LT(Height(), caught) << "the rise stops at the press";
    // 1.02 s after the second press the sinking has just ended. Caught near -5, the wall ends near
    // -15, because the drop counts from its current height.
    Seconds(0.92f);
    EXPECT_NEAR(Height(), caught - ObstacleButton::DROP, 1e-3f) << "sunk 10 m from where the press caught it";
    Seconds(0.4f);
    EXPECT_NEAR(Height(), caught - ObstacleButton::DROP, 1e-3f) << "and held there for the open time from this press";
    Seconds(1.7f);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f) << "then back where it first stood";
}

TEST_F(ClosingWallTest, AnOpenTimeShorterThanTheSinkingWaitsForTheSinking) {
    // Zero, too short and negative times all give the same delay, the length of the sinking.
    for (float open : {0.0f, 0.4f, -1.0f}) {
        SCOPED_TRACE(open);
        closing->openSeconds = open;
        EXPECT_FLOAT_EQ(closing->RiseDelay(), ObstacleButton::DROP_SECONDS);
    }
    closing->openSeconds = 0.3f;
    closing->closeSeconds = 0.4f;
    button->OnTriggerEntered(*projectile);
    // One frame short of the full second the wall still lacks about 0.2 m, hence the wide
    // tolerance.
    Seconds(0.98f);
    EXPECT_NEAR(Height(), -ObstacleButton::DROP, 0.3f) << "the button's whole 10 m, untouched by the rise";
    Seconds(0.5f);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
}

}  // namespace
