#pragma once
// One-finger motion controls to derive from: swipes, drags and a virtual
// joystick that drive a physics body (by setting its velocity, once per
// physics step) or a plain object (by stepping its position, once per frame).
// x is sideways, y up, z forward; the finger's vertical screen movement
// drives z. The only state of a gesture is the caller's pressPos, set when
// the finger goes down.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class PhysicsBody;
}

namespace splashrun {
using namespace engine;

class PlayerControlTypes : public Component {
public:
    enum class ForceApplyType {
        PermanentLength = 0,  // the finger's displacement reduced to its direction
        DependsOnSwipe = 1,   // the displacement as it is: a longer drag drives harder
    };
    enum class MotionType {
        Infinitely = 0,             // pressPos stays: a finger held away keeps driving
        DependsOnFingerMotion = 1,  // pressPos follows the finger: only its movement drives
    };

    static void Reflect(Reflector<PlayerControlTypes>& r);

    // Swipes read the pointer's movement this frame ("Mouse X", "Mouse Y").
    // Body forms keep vx/vz where they do not drive and scale the vertical
    // velocity by gravityForceCoef; plain forms step y by gravityForce per second.
    void SwipeVertical(PhysicsBody& objectRb, float motionForce, float velocityLimitY, float velocityLimitZ,
                       float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    void SwipeVertical(SceneObject& objectToMove, float motionForce, float velocityLimitY, float velocityLimitZ,
                       float gravityForce = 0.0f, float sensetiveInput = 1.0f);
    void SwipeHorizontal(PhysicsBody& objectRb, float motionForce, float velocityLimitX, float velocityLimitY,
                         float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    void SwipeHorizontal(SceneObject& objectToMove, float motionForce, float velocityLimitX, float velocityLimitY,
                         float gravityForce = 0.0f, float sensetiveInput = 1.0f);
    void SwipeFree(PhysicsBody& objectRb, float motionForce, float velocityLimitX, float velocityLimitY,
                   float velocityLimitZ, float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    void SwipeFree(SceneObject& objectToMove, float motionForce, float velocityLimitX, float velocityLimitY,
                   float velocityLimitZ, float gravityForce = 0.0f, float sensetiveInput = 1.0f);

    // Drags and the joystick read the pointer's displacement from pressPos.
    void MoveHorizontal(PhysicsBody& objectRb, float motionForce, glm::vec2& pressPos, ForceApplyType forceApplyType,
                        MotionType motionType, float velocityLimitX, float velocityLimitY,
                        float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    void MoveHorizontal(SceneObject& objectToMove, float motionForce, glm::vec2& pressPos,
                        ForceApplyType forceApplyType, MotionType motionType, float velocityLimitX,
                        float velocityLimitY, float gravityForce = 0.0f, float sensetiveInput = 1.0f);
    void MoveVertical(PhysicsBody& objectRb, float motionForce, glm::vec2& pressPos, ForceApplyType forceApplyType,
                      MotionType motionType, float velocityLimitY, float velocityLimitZ,
                      float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    // Its forward step uses the physics step time, though called per frame.
    void MoveVertical(SceneObject& objectToMove, float motionForce, glm::vec2& pressPos,
                      ForceApplyType forceApplyType, MotionType motionType, float velocityLimitY,
                      float velocityLimitZ, float gravityForce = 0.0f, float sensetiveInput = 1.0f);
    // The body form adds to the current velocity, so a steady drag accelerates.
    void Joystick(PhysicsBody& objectRb, float motionForceVertical, float motionForceHorizontal, glm::vec2& pressPos,
                  ForceApplyType forceApplyType, MotionType motionType, float velocityLimitX, float velocityLimitY,
                  float velocityLimitZ, float gravityForceCoef = 1.0f, float sensetiveInput = 1.0f);
    void Joystick(SceneObject& objectToMove, float motionForceVertical, float motionForceHorizontal,
                  glm::vec2& pressPos, ForceApplyType forceApplyType, MotionType motionType, float velocityLimitX,
                  float velocityLimitY, float velocityLimitZ, float gravityForce = 0.0f,
                  float sensetiveInput = 1.0f);
};

}  // namespace splashrun

