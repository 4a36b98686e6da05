#pragma once
// Where water has landed lately on the ground: a few soft dark patches that dry out
// again. Drawn as discs lying on the ground, as cheap as a shadow; a per-pixel wet
// term in the lit shader cost a third of the busiest level's frame.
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
    static constexpr float DARKNESS = 0.32f;   // a fresh patch at its centre
    static constexpr glm::vec3 TINT{0.05f, 0.1f, 0.2f};   // wet ground goes a little blue

    float radius = 0.55f;          // world units, a fresh spot
    float grownRadius = 1.1f;      // a spot kept under the stream spreads to this
    float dryingSeconds = 4.0f;
    float spacing = 0.4f;          // water nearer than this to a spot wets that spot

    static void Reflect(Reflector<WetMarks>& r);

    // Water lands at `point` now: the nearest spot is refreshed and spreads, or the
    // driest one moves here. The caller wets only ground (surfaces facing up).
    void Wet(glm::vec3 point, float now);
    // 1 just wetted, 0 dry.
    float Wetness(const WetSpot& spot, float now) const;
    const std::array<WetSpot, MAX_SPOTS>& spots() const { return _spots; }
    // The spots that are still wet, as (centre, radius) and wetness; returns how many
    // were written.
    int Collect(float now, glm::vec4* spots, float* wetness) const;

private:
    std::array<WetSpot, MAX_SPOTS> _spots{};
};

}  // namespace engine
