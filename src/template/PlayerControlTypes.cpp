/*
 * Offers several ways of turning pointer movement into motion, each for a physics body or a plain
 * scene object. The Swipe methods use this frame's pointer movement; the Move and Joystick methods
 * measure from a press position owned by the caller and may rewrite it. Body overloads set a
 * velocity and object overloads add a step to the position, so the limits are speeds in one case
 * and distances per call in the other. Pointer x drives world x, pointer y drives world z, and
 * world y takes the gravity argument.
 */
#include "template/PlayerControlTypes.h"

#include "platform/loop/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "template/GestureInput.h"

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerControlTypes);

namespace {

using ForceApplyType = PlayerControlTypes::ForceApplyType;
using MotionType = PlayerControlTypes::MotionType;

// Upper bound first, then lower: with a negative limit the result is -limit.
float Clamp(float value, float limit) {
    // A limit of 5 turns 7 into 5 and -7 into -5. A limit of 0 pins the axis at 0, whatever the
    // input.
    if (value > limit) value = limit;
    if (value < -limit) value = -limit;
    return value;
}

constexpr float DIRECTION_EPSILON = 1e-5f;

float Shaped(float drive, ForceApplyType type) {
    switch (type) {
        case ForceApplyType::DependsOnSwipe: return drive;
        case ForceApplyType::PermanentLength:
            // Keeps the sign alone: drives of 0.4 and 300 both give 1, so motionForce by itself
            // sets the pace.
            return std::abs(drive) <= DIRECTION_EPSILON ? 0.0f : (drive > 0.0f ? 1.0f : -1.0f);
    }
    return 0.0f;
}

// A finger on the press point has no direction: zero, not a division by zero.
glm::vec2 Shaped(glm::vec2 drive, ForceApplyType type) {
    switch (type) {
        case ForceApplyType::DependsOnSwipe: return drive;
        case ForceApplyType::PermanentLength: {
            const float length = glm::length(drive);
            // Dividing by the length makes diagonals no faster than straight drags: (3, 4) has
            // length 5 and becomes (0.6, 0.8).
            return length > DIRECTION_EPSILON ? drive / length : glm::vec2(0.0f);
        }
    }
    return glm::vec2(0.0f);
}

// Gives the drag from the press point in thousandths of the screen, times the sensitivity.
// PermanentLength later discards the size, so in that mode a positive sensitivity hardly matters
// and a negative one reverses the direction.
glm::vec2 Drag(const glm::vec2& pressPos, float sensetiveInput) {
    return GestureInput::Displacement(pressPos) * sensetiveInput;
}

// Moving the press point to the pointer makes the next Drag cover only the movement since this
// call; otherwise the drag is measured from the original press and keeps driving while the finger
// rests. Callers run it last, because running it before Drag would make the drag zero.
void FollowFinger(glm::vec2& pressPos, MotionType motionType) {
    if (motionType == MotionType::DependsOnFingerMotion) pressPos = GestureInput::PointerPosition();
}

// Moves the transform directly in world space, without going through a body's velocity.
void StepBy(SceneObject& object, glm::vec3 step) {
    Transform& t = object.transform();
    t.SetPosition(t.position() + step);
}

float StepTime() { return Time::StepSeconds(); }
float FrameTime() { return Time::FrameSeconds(); }

}  // namespace

void PlayerControlTypes::Reflect(Reflector<PlayerControlTypes>&) {}

void PlayerControlTypes::SwipeVertical(PhysicsBody& objectRb, float motionForce, float velocityLimitY,
                                       float velocityLimitZ, float gravityForceCoef, float sensetiveInput) {
    const float ay = GestureInput::Swipe().y * sensetiveInput * motionForce;
    const glm::vec3 v = objectRb.velocity();
    objectRb.SetVelocity({v.x, Clamp(v.y * gravityForceCoef, velocityLimitY), Clamp(ay * StepTime(), velocityLimitZ)});
}

// gravityForce acts as a speed here, not an acceleration: -5 over a 0.02 s frame lowers the object
// by 0.1, with no build-up between calls.
void PlayerControlTypes::SwipeVertical(SceneObject& objectToMove, float motionForce, float velocityLimitY,
                                       float velocityLimitZ, float gravityForce, float sensetiveInput) {
    const float ay = GestureInput::Swipe().y * sensetiveInput * motionForce;
    StepBy(objectToMove,
           {0.0f, Clamp(FrameTime() * gravityForce, velocityLimitY), Clamp(ay * FrameTime(), velocityLimitZ)});
}

void PlayerControlTypes::SwipeHorizontal(PhysicsBody& objectRb, float motionForce, float velocityLimitX,
                                         float velocityLimitY, float gravityForceCoef, float sensetiveInput) {
    const float ax = GestureInput::Swipe().x * sensetiveInput * motionForce;
    const glm::vec3 v = objectRb.velocity();
    // The body's z velocity passes through unclamped, so forward motion set elsewhere survives.
    objectRb.SetVelocity({Clamp(ax * StepTime(), velocityLimitX), Clamp(v.y * gravityForceCoef, velocityLimitY), v.z});
}

void PlayerControlTypes::SwipeHorizontal(SceneObject& objectToMove, float motionForce, float velocityLimitX,
                                         float velocityLimitY, float gravityForce, float sensetiveInput) {
    const float ax = GestureInput::Swipe().x * sensetiveInput * motionForce;
    StepBy(objectToMove,
           {Clamp(ax * FrameTime(), velocityLimitX), Clamp(FrameTime() * gravityForce, velocityLimitY), 0.0f});
}

void PlayerControlTypes::SwipeFree(PhysicsBody& objectRb, float motionForce, float velocityLimitX,
                                   float velocityLimitY, float velocityLimitZ, float gravityForceCoef,
                                   float sensetiveInput) {
    const glm::vec2 a = GestureInput::Swipe() * sensetiveInput * motionForce;
    const glm::vec3 v = objectRb.velocity();
    // Axes are clamped one by one, so with the x and z limits both at 5 a diagonal can reach about
    // 7.07.
    objectRb.SetVelocity({Clamp(a.x * StepTime(), velocityLimitX), Clamp(v.y * gravityForceCoef, velocityLimitY),
                          Clamp(a.y * StepTime(), velocityLimitZ)});
}

void PlayerControlTypes::SwipeFree(SceneObject& objectToMove, float motionForce, float velocityLimitX,
                                   float velocityLimitY, float velocityLimitZ, float gravityForce,
                                   float sensetiveInput) {
    const glm::vec2 a = GestureInput::Swipe() * sensetiveInput * motionForce;
    StepBy(objectToMove, {Clamp(a.x * FrameTime(), velocityLimitX), Clamp(FrameTime() * gravityForce, velocityLimitY),
                          Clamp(a.y * FrameTime(), velocityLimitZ)});
}

void PlayerControlTypes::MoveHorizontal(PhysicsBody& objectRb, float motionForce, glm::vec2& pressPos,
                                        ForceApplyType forceApplyType, MotionType motionType, float velocityLimitX,
                                        float velocityLimitY, float gravityForceCoef, float sensetiveInput) {
    const float dx = Shaped(Drag(pressPos, sensetiveInput).x, forceApplyType);
    const glm::vec3 v = objectRb.velocity();
    // A drag of 100 with motionForce 3 and a 0.02 s step asks for 6, which a limit of 5 cuts to 5;
    // in PermanentLength mode the same drag asks for 0.06.
    objectRb.SetVelocity({Clamp(dx * motionForce * StepTime(), velocityLimitX),
                          Clamp(v.y * gravityForceCoef, velocityLimitY), v.z});
    FollowFinger(pressPos, motionType);
}

void PlayerControlTypes::MoveHorizontal(SceneObject& objectToMove, float motionForce, glm::vec2& pressPos,
                                        ForceApplyType forceApplyType, MotionType motionType, float velocityLimitX,
                                        float velocityLimitY, float gravityForce, float sensetiveInput) {
    const float dx = Shaped(Drag(pressPos, sensetiveInput).x, forceApplyType);
    StepBy(objectToMove, {Clamp(dx * motionForce * FrameTime(), velocityLimitX),
                          Clamp(FrameTime() * gravityForce, velocityLimitY), 0.0f});
    FollowFinger(pressPos, motionType);
}

void PlayerControlTypes::MoveVertical(PhysicsBody& objectRb, float motionForce, glm::vec2& pressPos,
                                      ForceApplyType forceApplyType, MotionType motionType, float velocityLimitY,
                                      float velocityLimitZ, float gravityForceCoef, float sensetiveInput) {
    const float dy = Shaped(Drag(pressPos, sensetiveInput).y, forceApplyType);
    const glm::vec3 v = objectRb.velocity();
    // Up and down on the screen become z in the world; the body's own x velocity is kept.
    objectRb.SetVelocity({v.x, Clamp(v.y * gravityForceCoef, velocityLimitY),
                          Clamp(dy * motionForce * StepTime(), velocityLimitZ)});
    FollowFinger(pressPos, motionType);
}

void PlayerControlTypes::MoveVertical(SceneObject& objectToMove, float motionForce, glm::vec2& pressPos,
                                      ForceApplyType forceApplyType, MotionType motionType, float velocityLimitY,
                                      float velocityLimitZ, float gravityForce, float sensetiveInput) {
    const float dy = Shaped(Drag(pressPos, sensetiveInput).y, forceApplyType);
    StepBy(objectToMove, {0.0f, Clamp(FrameTime() * gravityForce, velocityLimitY),
                          Clamp(dy * motionForce * StepTime(), velocityLimitZ)});
    FollowFinger(pressPos, motionType);
}

void PlayerControlTypes::Joystick(PhysicsBody& objectRb, float motionForceVertical, float motionForceHorizontal,
                                  glm::vec2& pressPos, ForceApplyType forceApplyType, MotionType motionType,
                                  float velocityLimitX, float velocityLimitY, float velocityLimitZ,
                                  float gravityForceCoef, float sensetiveInput) {
    const glm::vec2 d = Shaped(Drag(pressPos, sensetiveInput), forceApplyType);
    const glm::vec3 v = objectRb.velocity();
    // Adds to the current sideways and forward velocity where the Move methods replace it: v.x 2,
    // d.x 1, a force of 50 and a 0.02 s step give 3. A finger on the press point therefore adds
    // nothing and does not brake, and the limit acts as the top speed.
    objectRb.SetVelocity({Clamp(v.x + d.x * motionForceHorizontal * StepTime(), velocityLimitX),
                          Clamp(v.y * gravityForceCoef + v.y, velocityLimitY),
                          Clamp(v.z + d.y * motionForceVertical * StepTime(), velocityLimitZ)});
    FollowFinger(pressPos, motionType);
}

void PlayerControlTypes::Joystick(SceneObject& objectToMove, float motionForceVertical, float motionForceHorizontal,
                                  glm::vec2& pressPos, ForceApplyType forceApplyType, MotionType motionType,
                                  float velocityLimitX, float velocityLimitY, float velocityLimitZ,
                                  float gravityForce, float sensetiveInput) {
    const glm::vec2 d = Shaped(Drag(pressPos, sensetiveInput), forceApplyType);
    // No speed is carried over, unlike the body overload: the sideways and forward step follows
    // from the present drag alone and ends as soon as the drag is zero.
    StepBy(objectToMove, {Clamp(d.x * motionForceHorizontal * FrameTime(), velocityLimitX),
                          Clamp(FrameTime() * gravityForce, velocityLimitY),
                          Clamp(d.y * motionForceVertical * FrameTime(), velocityLimitZ)});
    FollowFinger(pressPos, motionType);
}

}  // namespace splashrun
