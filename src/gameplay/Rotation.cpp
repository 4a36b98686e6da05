/*
 * Moves an object along movementVector on a sine of game time, measured from the position taken in
 * OnFirstFrame.
 */
#include "gameplay/Rotation.h"

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Rotation);

void Rotation::Reflect(Reflector<Rotation>& r) {
    r.Field("movementVector", &Rotation::movementVector);
    r.Field("period", &Rotation::period, {.unit = "s"});
}

void Rotation::OnFirstFrame() {
    startingPosition = transform().position();
    Log::Info("({:.2f}, {:.2f}, {:.2f})", startingPosition.x, startingPosition.y, startingPosition.z);
}

void Rotation::Update() {
    if (period <= 0.0f) return;
    const double cycles = Time::SecondsExact() / period;
    // Maps the sine from -1..1 to 0..1. With a period of 2 s the factor is 0.5 at 0 s, 1 at 0.5 s
    // and 0 at 1.5 s.
    movementFactor = static_cast<float>((std::sin(2.0 * std::numbers::pi * cycles) + 1.0) * 0.5);
    transform().SetPosition(startingPosition + movementVector * movementFactor);
}

}  // namespace splashrun
