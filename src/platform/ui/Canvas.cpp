#include "platform/ui/Canvas.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("referenceResolution", &Canvas::referenceResolution);
    r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.Field("sortOrder", &Canvas::sortOrder);
}
REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::isRoot() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().FindInAncestors<Canvas>(true);
}

}  // namespace engine
