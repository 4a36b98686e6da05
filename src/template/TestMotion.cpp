/*
 * Exposes tuning values for a physics body and a plain object, and keeps the latest press point.
 * Update writes pressPoint on a press and leaves it alone while the finger is held, so it can
 * serve as the fixed origin of a drag. The motion methods inherited from PlayerControlTypes are
 * not called here.
 */
#include "template/TestMotion.h"

#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(TestMotion);

void TestMotion::Reflect(Reflector<TestMotion>& r) {
    r.Field("rb", &TestMotion::rb);
    r.Field("forceRb", &TestMotion::forceRb);
    r.Field("sens", &TestMotion::sens);
    r.Field("grv", &TestMotion::grv);
    r.Field("forceVerticalRb", &TestMotion::forceVerticalRb);
    r.Field("forceHorizontalRb", &TestMotion::forceHorizontalRb);
    r.Field("velocityLimitXRb", &TestMotion::velocityLimitXRb, {.unit = "m/s"});
    r.Field("velocityLimitYRb", &TestMotion::velocityLimitYRb, {.unit = "m/s"});
    r.Field("velocityLimitZRb", &TestMotion::velocityLimitZRb, {.unit = "m/s"});
    r.Field("objectToMove", &TestMotion::objectToMove);
    r.Field("forceTr", &TestMotion::forceTr);
    r.Field("forceVerticalTr", &TestMotion::forceVerticalTr);
    r.Field("forceHorizontalTr", &TestMotion::forceHorizontalTr);
    r.Field("velocityLimitXTr", &TestMotion::velocityLimitXTr, {.unit = "m per call"});
    r.Field("velocityLimitYTr", &TestMotion::velocityLimitYTr, {.unit = "m per call"});
    r.Field("velocityLimitZTr", &TestMotion::velocityLimitZTr, {.unit = "m per call"});
    r.Field("pressPoint", &TestMotion::pressPoint, {.unit = "px"});
}

void TestMotion::Update() {
    // Written afresh on each press, so a point that a DependsOnFingerMotion call has moved along
    // with the finger starts the next drag at the right place.
    if (Input::ButtonPressed(0)) pressPoint = Input::mousePosition();
}

}  // namespace splashrun
