/*
 * Runs a SplineMotion that moves a player and a camera rig along one path, and follows both
 * through a whole drag, a second drag and a stop. Each finger event gets a frame of its own, and
 * the expected offsets build on one another, so the order of the steps matters. The forward
 * distance is checked first because the frames spent on finger events also move the player.
 */
#include "platform/input/Input.h"
#include "platform/path/LevelPath.h"
#include "platform/path/PathPositioner.h"
#include "support/GameFixture.h"
#include "template/PlayerRotation.h"
#include "template/SplineMotion.h"

using namespace engine;
using namespace splashrun;

namespace {

constexpr float STEP = 0.02f;

// A straight 100-unit path along +z; the player and the camera rig each on
// a positioner; a 1000-pixel-wide screen, so with speedHorizontal 1000 a
// pixel of drag is a unit of offset.
class SplineMotionTest : public GameFixture {
protected:
    SplineMotionTest() {
        Input::SetScreenSize(1000, 2000);
        LevelPath& path = scene.CreateObject("Path").Add<LevelPath>();
        // Without smoothing the path is the plain segment, so distance travelled equals z.
        path.smooth = false;
        path.points = {{0, 0, 0}, {0, 0, 100}};
        auto positioner = [&](const char* name) {
            PathPositioner& p = scene.CreateObject(name).Add<PathPositioner>();
            p.path = &path;
            return &p;
        };
        player = positioner("Player");
        camera = positioner("Camera Rig");
        // A starting height of 3, which the first accepted drag is expected to replace with the
        // player's own offset.y.
        camera->offset = {0, 3};
        lean = &scene.CreateObject("Visual", &player->transform()).Add<PlayerRotation>();
        lean->rotationSpeed = 10;
        lean->directionCoef = 20;
        lean->rightAngleLimit = 30;
        lean->leftAngleLimit = 330;
        // No field set here links the motion to the lean, yet the drag test expects the drag to
        // reach lean->rotateDirection.
        motion = &player->sceneObject().Add<SplineMotion>();
        motion->SplinePositionerComponent = player;
        motion->CameraSplinePositionerComponent = camera;
        motion->speedForward = 10;
        motion->speedHorizontal = 1000;
        motion->offsetLimitX = 1;
    }

    void Finger(InputEvent event) {
        Input::state().Push(event);
        Frames(1, STEP);
    }

    PathPositioner* player = nullptr;
    PathPositioner* camera = nullptr;
    PlayerRotation* lean = nullptr;
    SplineMotion* motion = nullptr;
};

TEST_F(SplineMotionTest, PlayerAndCameraRunTogetherAndADragShiftsBothWithinTheBand) {
    // 50 frames of 0.02 s make 1 s, so a forward speed of 10 gives 10 units.
    Frames(50, STEP);
    EXPECT_NEAR(motion->CurrentDistance, 10.0f, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(camera->distance, motion->CurrentDistance, 1e-6f);

    Finger(InputEvent::Down(0, {100, 500}));
    EXPECT_EQ(player->offset.x, 0.0f) << "the first step of a drag only records the finger";
    Finger(InputEvent::Move({100.5f, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.5f);
    EXPECT_FLOAT_EQ(camera->offset.x, 0.5f) << "the camera follows sideways";
    EXPECT_FLOAT_EQ(camera->offset.y, player->offset.y) << "at the player's height offset";
    EXPECT_FLOAT_EQ(lean->rotateDirection, 0.5f);
    // 0.5 + 0.5 would land on the limit of 1 and is refused, but the finger position is still
    // recorded. The next move therefore counts 0.25 from 101, not 0.75 from 100.5.
    Finger(InputEvent::Move({101, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.5f) << "exactly at the band's edge is refused";
    Finger(InputEvent::Move({101.25f, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.75f) << "a smaller step from the new finger position is taken";
    // From 101.25 this is -1.75, and 0.75 - 1.75 = -1 is the other edge. The step after it counts
    // -0.25 from 99.5.
    Finger(InputEvent::Move({99.5f, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.75f) << "exactly at the other edge is refused too";
    Finger(InputEvent::Move({99.25f, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.5f);

    Finger(InputEvent::Up(0));
    EXPECT_TRUE(motion->isFirstFrame);
    // Measured from the last drag's 99.25, the move to 700.25 would be a jump of 601 units and be
    // refused; from this press it is 0.25.
    Finger(InputEvent::Down(0, {700, 500}));
    Finger(InputEvent::Move({700.25f, 500}));
    EXPECT_FLOAT_EQ(player->offset.x, 0.75f) << "a new drag starts from its own press, not the last one";

    motion->MovementState(false);
    const float distance = motion->CurrentDistance;
    Finger(InputEvent::Move({700.5f, 500}));
    EXPECT_EQ(motion->CurrentDistance, distance);
    EXPECT_FLOAT_EQ(player->offset.x, 0.75f) << "stopped: neither forward nor sideways";
}

}  // namespace
