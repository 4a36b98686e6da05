/*
 * Calls each gesture method directly under one fixed finger movement and compares the result with
 * numbers worked out by hand. The fixture prepares the frame time, the screen and the input, and
 * no loop frame runs afterwards, so nothing but the call under test moves the object. A table
 * holds the ordinary cases, each starting from the same velocity, position and press point. A
 * second test covers a drag of no length and a screen of no size.
 */
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "support/SceneFixture.h"
#include "template/PlayerControlTypes.h"

#include <functional>

using namespace engine;
using namespace splashrun;

namespace {

using Force = PlayerControlTypes::ForceApplyType;
using Motion = PlayerControlTypes::MotionType;

// From here to FINGER is (300, 200) pixels, which the screen size turns into 300 and 400
// thousandths, and a sensitivity of 0.5 into 150 and 200.
constexpr glm::vec2 PRESS{100, 100};
constexpr glm::vec2 FINGER{400, 300};
// The three parts differ and none is zero, so a result shows whether an axis was kept, replaced or
// added to.
constexpr glm::vec3 START_VELOCITY{1, -2, 3};
constexpr glm::vec3 START_POSITION{10, 20, 30};

// A 1000 x 500 screen, so a pixel across is 1 and a pixel up is 2 in the
// gestures' thousandths. This frame the finger moved (30, 20) pixels to
// FINGER: "Mouse X" 3, "Mouse Y" 2. Frames last 0.05 s, physics steps 0.02 s.
class PlayerControlTypesTest : public SceneFixture {
protected:
    PlayerControlTypesTest() {
        // Run first to set the frame time that the plain forms multiply by.
        Frames(1, 0.05f);
        Input::SetScreenSize(1000, 500);
        Input::state().Push(InputEvent::Down(0, FINGER - glm::vec2(30, 20)));
        // The press is taken in by a frame of its own, so that the following frame holds the move
        // alone as its finger motion.
        Input::BeginFrame(0);
        Input::state().Push(InputEvent::Move(FINGER));
        Input::BeginFrame(0);
        object = &scene.CreateObject("Mover");
        body = &object->Add<PhysicsBody>();
        controls = &scene.CreateObject("Controls").Add<PlayerControlTypes>();
    }

    SceneObject* object = nullptr;
    PhysicsBody* body = nullptr;
    PlayerControlTypes* controls = nullptr;
};

TEST_F(PlayerControlTypesTest, EachGestureInEachFormDrivesAsWritten) {
    // Far above any value the cases reach, so that a limit acts only where a case sets a smaller
    // one.
    constexpr float BIG = 1000.0f;
    // Sensitivity 0.5 and gain 10 throughout: a swipe gives ax 15 and ay 20;
    // the drag from PRESS gives dx 150 and dy 200. Body forms get a gravity
    // factor of 2, plain forms a gravity of -4 per second.
    struct Case {
        const char* name;
        bool bodyForm;
        // Takes the press point by reference, because some motion types move it and the loop
        // checks that.
        std::function<void(PlayerControlTypes&, PhysicsBody&, SceneObject&, glm::vec2&)> call;
        glm::vec3 expected;  // the new velocity, or the position step
        bool pressFollows = false;
    };
    // Body forms scale by the 0.02 s step and plain forms by the 0.05 s frame: the swipe's 15
    // gives 0.3 m/s on a body and a move of 0.75 on a plain object. The fall is -2 * 2 = -4 on a
    // body and -4 * 0.05 = -0.2 on a plain object. Limits of 0.1, 3 and 0.25 cut (0.3, -4, 0.4) to
    // (0.1, -3, 0.25). With a limit of -1 the lower bound is 1, so -4 comes out as 1.
    const Case cases[] = {
        {"SwipeVertical B", true, [](auto& c, auto& b, auto&, auto&) { c.SwipeVertical(b, 10, BIG, BIG, 2, 0.5f); },
         {1, -4, 0.4f}},
        {"SwipeVertical P", false, [](auto& c, auto&, auto& o, auto&) { c.SwipeVertical(o, 10, BIG, BIG, -4, 0.5f); },
         {0, -0.2f, 1.0f}},
        {"SwipeHorizontal B", true,
         [](auto& c, auto& b, auto&, auto&) { c.SwipeHorizontal(b, 10, BIG, BIG, 2, 0.5f); }, {0.3f, -4, 3}},
        {"SwipeHorizontal P", false,
         [](auto& c, auto&, auto& o, auto&) { c.SwipeHorizontal(o, 10, BIG, BIG, -4, 0.5f); }, {0.75f, -0.2f, 0}},
        {"SwipeFree B", true, [](auto& c, auto& b, auto&, auto&) { c.SwipeFree(b, 10, BIG, BIG, BIG, 2, 0.5f); },
         {0.3f, -4, 0.4f}},
        {"SwipeFree P", false, [](auto& c, auto&, auto& o, auto&) { c.SwipeFree(o, 10, BIG, BIG, BIG, -4, 0.5f); },
         {0.75f, -0.2f, 1.0f}},
        {"SwipeFree B clamped", true,
         [](auto& c, auto& b, auto&, auto&) { c.SwipeFree(b, 10, 0.1f, 3, 0.25f, 2, 0.5f); }, {0.1f, -3, 0.25f}},
        {"negative limit gives its opposite", true,
         [](auto& c, auto& b, auto&, auto&) { c.SwipeHorizontal(b, 10, BIG, -1, 2, 0.5f); }, {0.3f, 1, 3}},
        {"MoveHorizontal B by swipe length", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // 150 * 10 * 0.02 = 30 replaces the old x, while z keeps its 3.
             c.MoveHorizontal(b, 10, p, Force::DependsOnSwipe, Motion::Infinitely, BIG, BIG, 2, 0.5f);
         },
         {30, -4, 3}},
        {"MoveHorizontal B by direction", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // Only the direction counts, so 1 * 10 * 0.02 = 0.2 however long the drag; this
             // motion type also moves the press point up to the finger.
             c.MoveHorizontal(b, 10, p, Force::PermanentLength, Motion::DependsOnFingerMotion, BIG, BIG, 2, 0.5f);
         },
         {0.2f, -4, 3}, true},
        {"MoveHorizontal B unknown force type", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // A value matching no force type gives no drive, and because this gesture replaces x,
             // the old 1 becomes 0.
             c.MoveHorizontal(b, 10, p, static_cast<Force>(2), Motion::Infinitely, BIG, BIG, 2, 0.5f);
         },
         {0, -4, 3}},
        {"MoveHorizontal P", false,
         [](auto& c, auto&, auto& o, auto& p) {
             // The frame time applies here: 150 * 10 * 0.05 = 75.
             c.MoveHorizontal(o, 10, p, Force::DependsOnSwipe, Motion::DependsOnFingerMotion, BIG, BIG, -4, 0.5f);
         },
         {75, -0.2f, 0}, true},
        {"MoveVertical B", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // 200 * 10 * 0.02 = 40 goes to z, and x keeps its 1.
             c.MoveVertical(b, 10, p, Force::DependsOnSwipe, Motion::Infinitely, BIG, BIG, 2, 0.5f);
         },
         {1, -4, 40}},
        {"MoveVertical P steps forward by the physics step", false,
         [](auto& c, auto&, auto& o, auto& p) {
             // Forward is 10 * 0.02 = 0.2, where the frame time would have given 0.5; the fall
             // still uses the frame time.
             c.MoveVertical(o, 10, p, Force::PermanentLength, Motion::Infinitely, BIG, BIG, -4, 0.5f);
         },
         {0, -0.2f, 0.2f}},
        {"Joystick B adds to the velocity", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // The first gain, 10, drives z and the second, 5, drives x: 1 + 150 * 5 * 0.02 = 16
             // and 3 + 200 * 10 * 0.02 = 43. The fall is added as well: -2 + -2 * 2 = -6.
             c.Joystick(b, 10, 5, p, Force::DependsOnSwipe, Motion::Infinitely, BIG, BIG, BIG, 2, 0.5f);
         },
         {16, -6, 43}},
        {"Joystick B by direction", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // The drag (150, 200) has length 250 and so direction (0.6, 0.8): x is 1 + 0.6 * 5 *
             // 0.02 = 1.06 and z is 3 + 0.8 * 10 * 0.02 = 3.16.
             c.Joystick(b, 10, 5, p, Force::PermanentLength, Motion::DependsOnFingerMotion, BIG, BIG, BIG, 2, 0.5f);
         },
         {1.06f, -6, 3.16f}, true},
        {"Joystick B unknown force type keeps the velocity", true,
         [](auto& c, auto& b, auto&, auto& p) {
             // With nothing to add, x and z stay as they were, unlike in MoveHorizontal, where x
             // drops to 0; the fall still applies.
             c.Joystick(b, 10, 5, p, static_cast<Force>(7), Motion::Infinitely, BIG, BIG, BIG, 2, 0.5f);
         },
         {1, -6, 3}},
        {"Joystick P", false,
         [](auto& c, auto&, auto& o, auto& p) {
             // Steps by the frame time on both axes: 150 * 5 * 0.05 = 37.5 and 200 * 10 * 0.05 =
             // 100.
             c.Joystick(o, 10, 5, p, Force::DependsOnSwipe, Motion::Infinitely, BIG, BIG, BIG, -4, 0.5f);
         },
         {37.5f, -0.2f, 100}},
        {"default gravity factor keeps the fall", true,
         [](auto& c, auto& b, auto&, auto&) { c.SwipeHorizontal(b, 10, BIG, BIG); }, {0.6f, -2, 3}},
        {"default gravity never moves a plain object up or down", false,
         [](auto& c, auto&, auto& o, auto&) { c.SwipeVertical(o, 10, BIG, BIG); }, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        // Restored for each case, since gestures that keep or add to the velocity would otherwise
        // carry the last result along.
        body->SetVelocity(START_VELOCITY);
        object->transform().SetPosition(START_POSITION);
        glm::vec2 press = PRESS;
        c.call(*controls, *body, *object, press);
        // Body forms are judged by the velocity they leave, plain forms by how far they moved the
        // object.
        const glm::vec3 got = c.bodyForm ? body->velocity() : object->transform().position() - START_POSITION;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], c.expected[axis], 1e-4f) << c.name << " axis " << axis;
        // The object has a body in the plain cases too, so a plain form that wrote to it would
        // show here.
        if (!c.bodyForm) {
            EXPECT_EQ(body->velocity(), START_VELOCITY) << c.name << " leaves the body alone";
        }
        EXPECT_EQ(press, c.pressFollows ? FINGER : PRESS) << c.name;
    }
}

TEST_F(PlayerControlTypesTest, AFingerOnThePressPointHasNoDirectionAndAZeroScreenNoInfinity) {
    // Pressing exactly where the finger is makes the drag zero, and dividing a zero vector by its
    // length would give NaN.
    glm::vec2 press = FINGER;
    body->SetVelocity(START_VELOCITY);
    controls->Joystick(*body, 10, 10, press, Force::PermanentLength, Motion::Infinitely, 1000, 1000, 1000);
    // The default gravity factor of 1 adds the fall once more: -2 + -2 = -4.
    EXPECT_EQ(body->velocity(), glm::vec3(1, -4, 3)) << "no drive, no NaN";
    controls->MoveHorizontal(*body, 10, press, Force::PermanentLength, Motion::Infinitely, 1000, 1000);
    EXPECT_EQ(body->velocity().x, 0.0f);

    // A window reporting no size reads as one pixel wide and high.
    Input::state().SetScreenSize(0, 0);
    press = PRESS;
    // At one pixel wide, each pixel of drag counts as the full 1000 thousandths, so 300 pixels
    // give 6000 m/s; the limits are raised to 1e9 because 1000 would cut that off.
    controls->MoveHorizontal(*body, 1, press, Force::DependsOnSwipe, Motion::Infinitely, 1e9f, 1e9f);
    EXPECT_FLOAT_EQ(body->velocity().x, 300 * 1000 * 0.02f);
}

}  // namespace
