#pragma once
// Where water has landed lately: a few spots that darken whatever surface they touch
// (road, wall, enemy) and dry out again. The lit shader reads them each frame.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine {

struct WetSpot {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    float wetAt = -1e9f;   // game seconds of the last water on it
};

class WetMarks : public Component {
public:
    static constexpr int MAX_SPOTS = 8;

    float radius = 0.55f;          // world units, a fresh spot
    float grownRadius = 1.1f;      // a spot kept under the stream spreads to this
    float dryingSeconds = 4.0f;
    float spacing = 0.4f;          // water nearer than this to a spot wets that spot

    static void Reflect(Reflector<WetMarks>& r);

    // Water lands at `point` now: the nearest spot is refreshed and spreads, or the
    // driest one moves here.
    void Wet(glm::vec3 point, float now);
    // 1 just wetted, 0 dry.
    float Wetness(const WetSpot& spot, float now) const;
    const std::array<WetSpot, MAX_SPOTS>& spots() const { return _spots; }
    // The spots that are still wet, as (centre, radius) and wetness, for the shader;
    // returns how many were written.
    int Collect(float now, glm::vec4* spots, float* wetness) const;

private:
    std::array<WetSpot, MAX_SPOTS> _spots{};
};

}  // namespace engine
