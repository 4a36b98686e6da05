/*
 * Keeps a fixed pool of wet spots whose wetness is not stored but worked out from the time water
 * last reached them. Wet refreshes a nearby wet spot or overwrites the driest slot, and Collect
 * copies out those still above zero. The caller passes the time, so the calls must share one
 * clock.
 */
#include "platform/render/WetMarks.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

REGISTER_COMPONENT(WetMarks);

void WetMarks::Reflect(Reflector<WetMarks>& r) {
    r.Field("radius", &WetMarks::radius, {.unit = "m"});
    r.Field("grownRadius", &WetMarks::grownRadius, {.unit = "m"});
    r.Field("dryingSeconds", &WetMarks::dryingSeconds, {.unit = "s"});
    r.Field("spacing", &WetMarks::spacing, {.unit = "m"});
}

float WetMarks::Wetness(const WetSpot& spot, float now) const {
    if (spot.radius <= 0.0f) return 0.0f;
    // Falls in a straight line: with dryingSeconds at 4, a spot wetted 1 s ago gives 0.75. The
    // floor avoids dividing by zero.
    return glm::clamp(1.0f - (now - spot.wetAt) / std::max(dryingSeconds, 1e-3f), 0.0f, 1.0f);
}

void WetMarks::Wet(glm::vec3 point, float now) {
    WetSpot* nearest = nullptr;
    WetSpot* driest = &_spots[0];
    float nearestDistance = spacing;
    for (WetSpot& spot : _spots) {
        const float wetness = Wetness(spot, now);
        if (wetness > 0.0f) {
            const float d = glm::distance(spot.centre, point);
            if (d <= nearestDistance) {
                nearestDistance = d;
                nearest = &spot;
            }
        }
        // A dry slot scores 0, so it is reused before a wet one; on a tie the earlier slot stays.
        if (wetness < Wetness(*driest, now)) driest = &spot;
    }
    if (nearest) {
        // Held still, the stream soaks a wider patch; it creeps towards the new point.
        nearest->centre = glm::mix(nearest->centre, point, 0.2f);
        // Growth is per call: 0.55 reaches 1.1 after 28 calls.
        nearest->radius = std::min(grownRadius, nearest->radius + 0.02f);
        nearest->wetAt = now;
        return;
    }
    *driest = {point, radius, now};
}

// Both arrays need room for MAX_SPOTS entries.
int WetMarks::Collect(float now, glm::vec4* spots, float* wetness) const {
    int count = 0;
    for (const WetSpot& spot : _spots) {
        const float w = Wetness(spot, now);
        if (w <= 0.0f) continue;
        spots[count] = glm::vec4(spot.centre, spot.radius);
        wetness[count] = w;
        ++count;
    }
    return count;
}

}  // namespace engine
