/*
 * Drives a PlayerRotation directly: finger events go into the shared input state, GetDirectionInf
 * supplies the sideways drive, and stepped frames let the heading settle. One cycle runs to each
 * side: lean to the limit, push back, drop the drive, then let go.
 */
#include "platform/input/Input.h"
#include "support/SceneFixture.h"
#include "template/PlayerRotation.h"

using namespace engine;
using namespace splashrun;

namespace {

constexpr float STEP = 0.02f;

class PlayerRotationTest : public SceneFixture {
protected:
    PlayerRotationTest() {
        lean = &scene.CreateObject("Visual").Add<PlayerRotation>();
        lean->rotationSpeed = 10;
        lean->directionCoef = 20;
        lean->rightAngleLimit = 30;
        lean->leftAngleLimit = 330;
    }

    void Finger(InputEvent event) {
        Input::state().Push(event);
        Frames(1, STEP);
    }
    float Heading() const { return lean->transform().localEulerAngles().y; }

    PlayerRotation* lean = nullptr;
};

TEST_F(PlayerRotationTest, TheCharacterTurnsIntoTheDragUntilItsLimitAndBackWhenLetGo) {
    struct Case {
        float drive;
        // Headings read from 0 to 360, so a lean of 30 to 40 degrees to the other side appears as
        // 320 to 330.
        float from, to;  // where the heading settles
    };
    for (const Case& c : {Case{1.0f, 30.0f, 40.0f}, Case{-1.0f, 320.0f, 330.0f}}) {
        Finger(InputEvent::Down(0, {100, 500}));
        lean->GetDirectionInf(c.drive);
        Frames(100, STEP);
        const float heading = Heading();
        EXPECT_GE(heading, c.from) << "turned as far as the limit lets it";
        EXPECT_LE(heading, c.to) << "and no further";
        lean->GetDirectionInf(-c.drive);
        Frames(20, STEP);
        EXPECT_NEAR(Heading(), heading, 1e-3f) << "past the limit, drive is ignored";
        lean->GetDirectionInf(0.0f);
        Frames(100, STEP);
        // The angle of the whole rotation is compared, not Heading(), because a remainder just
        // short of straight would read near 360 instead of 0.
        EXPECT_NEAR(glm::angle(lean->transform().localRotation()), 0.0f, 1e-3f) << "no drive: back to straight";
        // The drive stays set through the release, so only the lifted finger can bring the
        // character back.
        lean->GetDirectionInf(c.drive);
        Frames(5, STEP);
        Finger(InputEvent::Up(0));
        Frames(100, STEP);
        EXPECT_NEAR(glm::angle(lean->transform().localRotation()), 0.0f, 1e-3f) << "let go: back to straight";
    }
}

}  // namespace
