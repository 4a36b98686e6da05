/*
 * Presses, drags and lifts a finger, and checks where FingerDirection puts its two circles. The
 * outer circle marks the press point, and the inner one, its child, shows the drag as an offset
 * from there, cut to maxLengthFromCenter. Lifting the finger hides the pair and centres the inner
 * circle again.
 */
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"
#include "tutorial/FingerDirection.h"

using namespace engine;
using namespace splashrun;

namespace {

class FingerDirectionTest : public GameFixture {
protected:
    FingerDirectionTest() {
        outer = &scene.CreateObject("Outer").Add<Image>();
        // Hidden beforehand, so the visibility check after the press shows that the indicator
        // switched it on.
        outer->sceneObject().Activate(false);
        inner = &scene.CreateObject("Inner", &outer->transform()).Add<Image>();
        indicator = &scene.CreateObject("Indicator").Add<FingerDirection>();
        indicator->externalCircle = outer;
        indicator->internalCircle = inner;
        indicator->maxLengthFromCenter = 100;
    }

    void Finger(InputEvent event) {
        Input::state().Push(event);
        Frames(1);
    }
    glm::vec3 InnerAt() const { return inner->transform().localPosition(); }

    Image* outer = nullptr;
    Image* inner = nullptr;
    FingerDirection* indicator = nullptr;
};

TEST_F(FingerDirectionTest, TheInnerCircleFollowsTheFingerWithinReach) {
    Finger(InputEvent::Down(0, {200, 300}));
    EXPECT_TRUE(outer->sceneObject().IsActiveSelf()) << "shown where the finger touched down";
    EXPECT_EQ(outer->transform().position(), glm::vec3(200, 300, 0));
    EXPECT_EQ(InnerAt(), glm::vec3(0.0f)) << "the inner circle starts at the centre";

    // The finger is in screen coordinates and the inner circle relative to the press at (200,
    // 300). For (500, 700) the drag is (300, 400), length 500, so it is scaled by 100 / 500 to
    // (60, 80).
    struct Case {
        glm::vec2 finger;
        glm::vec3 inner;
    };
    const Case cases[] = {
        {{260, 300}, {60, 0, 0}},   // within reach: where the finger is
        {{500, 700}, {60, 80, 0}},  // 300 right and 400 up: shortened to 100 along the way
        {{300, 300}, {100, 0, 0}},  // exactly at reach: left as it is
        {{200, 200}, {0, -100, 0}},
    };
    for (const Case& c : cases) {
        Finger(InputEvent::Move(c.finger));
        EXPECT_NEAR(glm::distance(InnerAt(), c.inner), 0.0f, 1e-3f) << c.finger.x << ", " << c.finger.y;
    }

    Finger(InputEvent::Up(0));
    EXPECT_FALSE(outer->sceneObject().IsActiveSelf());
    EXPECT_EQ(InnerAt(), glm::vec3(0.0f));

    // The drag is (30, 40), length 50; scaling it by -50 / 50 would throw the circle to the
    // opposite side.
    indicator->maxLengthFromCenter = -50;
    Finger(InputEvent::Down(0, {200, 300}));
    Finger(InputEvent::Move({230, 340}));
    EXPECT_EQ(InnerAt(), glm::vec3(0.0f)) << "a negative reach reads as none";
}

}  // namespace
