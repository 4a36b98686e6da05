/*
 * Adds speed times the frame time to a phase and places the object on a figure eight around the
 * local position it had on its first frame.
 */
#include "tutorial/InfinityTutorial.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(InfinityTutorial);

void InfinityTutorial::Reflect(Reflector<InfinityTutorial>& r) {
    r.Field("scale", &InfinityTutorial::scale);
    r.Field("speed", &InfinityTutorial::speed, {.unit = "rad/s"});
    r.Field("time", &InfinityTutorial::time, {.unit = "rad"});
}

glm::vec3 InfinityTutorial::PointAt(glm::vec3 centre, float scale, float phase) {
    // The divisor stays between 2 and 4, so it is never zero. With scale 100, phase 0 gives k =
    // 100 and an offset of (100, 0); phase pi/4 gives k = 66.7 and about (47, 33).
    const float k = 2.0f * scale / (3.0f - std::cos(2.0f * phase));
    return {centre.x + k * std::cos(phase), centre.y + k * std::sin(2.0f * phase) * 0.5f, centre.z};
}

void InfinityTutorial::OnFirstFrame() { StartPosition = transform().localPosition(); }

void InfinityTutorial::Update() {
    time += Time::FrameSeconds() * speed;
    transform().SetLocalPosition(PointAt(StartPosition, scale, time));
}

}  // namespace splashrun
