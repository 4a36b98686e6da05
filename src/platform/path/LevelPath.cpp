/*
 * Answers distance queries in two stages: the spline gives a point or direction in local space,
 * then the object's transform carries it into world space. The queries share one cached curve,
 * which is rebuilt on demand when a field differs from its settings, so code that changes a field
 * need not announce it.
 */
#include "platform/path/LevelPath.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(LevelPath);

void LevelPath::Reflect(Reflector<LevelPath>& r) {
    r.Field("points", &LevelPath::points);
    r.Field("closed", &LevelPath::closed);
    r.Field("smooth", &LevelPath::smooth);
    r.Field("resolution", &LevelPath::resolution, {.positive = true});
}

const Spline& LevelPath::spline() const {
    // Fields are public and set by loaders, clones and code alike; comparing
    // the few authored points is cheaper than missing a change.
    const Spline::Settings wanted{points, closed, smooth, std::max(resolution, 1)};
    if (!(wanted == _spline.settings())) _spline = Spline(wanted);
    // The reference is to the cached member, so a call made after a field change replaces the
    // curve it refers to.
    return _spline;
}

glm::vec3 LevelPath::GetPointAtDistance(float distance) const {
    return transform().TransformPoint(spline().GetPointAtDistance(distance));
}

glm::vec3 LevelPath::GetDirectionAtDistance(float distance) const {
    // Normalised after the transform, so the result does not depend on the length the transform
    // hands back.
    return glm::normalize(transform().TransformDirection(spline().GetDirectionAtDistance(distance)));
}

glm::quat LevelPath::GetRotationAtDistance(float distance) const {
    return LookRotation(GetDirectionAtDistance(distance));
}

std::vector<glm::vec3> LevelPath::Sample(int count) const {
    std::vector<glm::vec3> world = spline().Sample(count);
    for (glm::vec3& p : world) p = transform().TransformPoint(p);
    return world;
}

}  // namespace engine
