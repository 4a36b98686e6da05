/*
 * Places its object by distance along a level path: the path's rotation there turns the sideways
 * and upward offset into world space, and the result goes to the transform. Without a path the
 * transform is left alone.
 */
#include "platform/path/PathPositioner.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(PathPositioner);

void PathPositioner::Reflect(Reflector<PathPositioner>& r) {
    r.Field("path", &PathPositioner::path);
    r.Field("distance", &PathPositioner::distance, {.unit = "path units"});
    r.Field("offset", &PathPositioner::offset);
    r.Field("orientAlongPath", &PathPositioner::orientAlongPath);
}

void PathPositioner::Apply() {
    const LevelPath* target = path.Get();
    if (!target) return;
    const glm::quat along = target->GetRotationAtDistance(distance);
    const glm::vec3 centre = target->GetPointAtDistance(distance);
    // The offset turns with the path even when orientAlongPath is off.
    const glm::vec3 position = centre + along * glm::vec3(offset.x, offset.y, 0.0f);
    if (orientAlongPath) transform().SetPositionAndRotation(position, along);
    else transform().SetPosition(position);
}

}  // namespace engine
