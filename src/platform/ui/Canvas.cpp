/*
 * Computes how many pixels a canvas unit covers and tells root canvases from nested ones.
 */
#include "platform/ui/Canvas.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("referenceResolution", &Canvas::referenceResolution);
    r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.Field("scaleByShorterSide", &Canvas::scaleByShorterSide);
    r.Field("minimumSize", &Canvas::minimumSize, {.unit = "canvas units"});
    r.Field("sortOrder", &Canvas::sortOrder);
}
REGISTER_COMPONENT(Canvas);

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
    // Both sizes are held to at least 1, which keeps the divisions and logarithms below finite.
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    screen = glm::max(screen, glm::vec2(1.0f));
    float scale = 0.0f;
    if (scaleByShorterSide) {
        scale = std::min(screen.x, screen.y) / std::min(reference.x, reference.y);
    } else {
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logWidth = std::log2(screen.x / reference.x);
        const float logHeight = std::log2(screen.y / reference.y);
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // The minimum can only lower the scale. A 1920x1080 screen with the default reference gives 1;
    // a minimum height of 1600 lowers it to 1080 / 1600 = 0.675, so 1600 units fit.
    if (minimumSize.x > 0.0f) scale = std::min(scale, screen.x / minimumSize.x);
    if (minimumSize.y > 0.0f) scale = std::min(scale, screen.y / minimumSize.y);
    return scale;
}

// The search starts at the parent, otherwise the canvas would find itself and never be a root.
bool Canvas::isRoot() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().FindInAncestors<Canvas>(true);
}

}  // namespace engine
