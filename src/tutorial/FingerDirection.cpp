/*
 * Shows a pair of circles while the finger is down. A press places the outer circle, holding moves
 * the inner one within reach of its centre, and a release hides the outer and centres the inner.
 * The checks run in that order, so the offset is measured from the circle's new place.
 */
#include "tutorial/FingerDirection.h"

#include "platform/input/Input.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(FingerDirection);

void FingerDirection::Reflect(Reflector<FingerDirection>& r) {
    r.Field("internalCircle", &FingerDirection::internalCircle, {.required = true});
    r.Field("externalCircle", &FingerDirection::externalCircle, {.required = true});
    r.Field("maxLengthFromCenter", &FingerDirection::maxLengthFromCenter, {.unit = "px at unit scale"});
}

void FingerDirection::Update() {
    Image* outer = externalCircle.Get();
    Image* inner = internalCircle.Get();
    if (!useFingerDirection || !outer || !inner) return;
    const glm::vec3 finger(Input::mousePosition(), 0.0f);
    if (Input::ButtonPressed(0)) {
        outer->sceneObject().Activate(true);
        outer->transform().SetPosition(finger);
    }
    if (Input::ButtonHeld(0)) {
        // Measured in the outer circle's space, which is also that of its child's local position,
        // so the two need no conversion.
        const glm::vec3 offset = outer->transform().InverseTransformPoint(finger);
        const float reach = std::max(0.0f, maxLengthFromCenter);
        const float length = glm::length(glm::vec2(offset));
        if (length > reach) {
            // With a reach of 100, an offset of (300, 400) has length 500 and becomes (60, 80).
            const glm::vec2 along = length > 0.0f ? glm::vec2(offset) / length : glm::vec2(0.0f);
            inner->transform().SetLocalPosition(glm::vec3(along * reach, 0.0f));
        } else {
            inner->transform().SetLocalPosition(offset);
        }
    }
    if (Input::ButtonReleased(0)) {
        outer->sceneObject().Activate(false);
        // Centred here so the next touch does not open with the last drag's offset.
        inner->transform().SetLocalPosition(glm::vec3(0.0f));
    }
}

}  // namespace splashrun
