#pragma once
// The path a level is run along: authored points in the local space of this
// object, joined by straight segments or a smooth curve. Queries take a
// distance in path units (the object's local units) and answer in world space,
// so moving or turning a level template moves its path with it.
#include "platform/path/Spline.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class LevelPath final : public Component {
public:
    std::vector<glm::vec3> points;
    bool closed = false;
    bool smooth = true;    // Catmull-Rom through the points; false: straight segments
    int resolution = 16;   // arc-length lookup samples per smooth segment

    static void Reflect(Reflector<LevelPath>& r);

    float length() const { return spline().length(); }
    glm::vec3 GetPointAtDistance(float distance) const;
    glm::vec3 GetDirectionAtDistance(float distance) const;
    glm::quat GetRotationAtDistance(float distance) const;
    // World points for drawing the path (see Spline::Sample).
    std::vector<glm::vec3> Sample(int count) const;

    // The curve in local space, rebuilt whenever the authored fields changed.
    const Spline& spline() const;

private:
    mutable Spline _spline;
};

}  // namespace engine
