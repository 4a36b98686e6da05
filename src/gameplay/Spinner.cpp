/*
 * Turns an object about its up axis by a small step each frame.
 */
#include "gameplay/Spinner.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Spinner);

void Spinner::Reflect(Reflector<Spinner>& r) { r.Field("degreesPerSecond", &Spinner::degreesPerSecond, {.unit = "deg/s"}); }

// Scaled by the frame time: 180 degrees per second gives 3 degrees in 1/60 s.
void Spinner::Update() { transform().Rotate({0.0f, degreesPerSecond * Time::FrameSeconds(), 0.0f}); }

}  // namespace splashrun
