/*
 * Turns the character a little each frame, towards a target heading or back to the identity
 * rotation. Update picks between the two by whether button 0 is held, and both go through Nlerp
 * with a factor of rotationSpeed times the frame time. The drive comes in through GetDirectionInf
 * and stays in use until the next value arrives.
 */
#include "template/PlayerRotation.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerRotation);

namespace {

// Normalised linear interpolation the short way round, the factor kept in [0, 1].
glm::quat Nlerp(glm::quat from, glm::quat to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping the sign keeps the blend off the long way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void PlayerRotation::Reflect(Reflector<PlayerRotation>& r) {
    r.Field("rotationSpeed", &PlayerRotation::rotationSpeed, {.unit = "1/s"});
    r.Field("directionCoef", &PlayerRotation::directionCoef, {.unit = "deg per unit"});
    r.Field("rightAngleLimit", &PlayerRotation::rightAngleLimit, {.unit = "deg"});
    r.Field("leftAngleLimit", &PlayerRotation::leftAngleLimit, {.unit = "deg"});
}

void PlayerRotation::Update() {
    if (Input::ButtonHeld(0)) RotatePlayer(rotateDirection);
    else ReturnStraight();
}

void PlayerRotation::RotatePlayer(float direction) {
    if (direction == 0.0f) return ReturnStraight();
    const glm::vec3 e = transform().localEulerAngles();
    // With limits of 30 and 330, a heading of 31 holds still, while 29 or 331 may still turn.
    if (e.y >= rightAngleLimit && e.y <= leftAngleLimit) return;
    const glm::quat target = EulerToQuat({e.x, e.y + directionCoef * direction, e.z});
    transform().SetLocalRotation(Nlerp(transform().localRotation(), target, rotationSpeed * Time::FrameSeconds()));
}

void PlayerRotation::ReturnStraight() {
    transform().SetLocalRotation(
        Nlerp(transform().localRotation(), glm::quat(1, 0, 0, 0), rotationSpeed * Time::FrameSeconds()));
}

}  // namespace splashrun
