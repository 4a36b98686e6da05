#pragma once
// Draws the wheel's segments from its items, in segment order: a coloured
// slice per segment, clockwise from the top, with the item's picture in it.
// Segment k covers what the pointer sees at rest angles from k × width to
// (k + 1) × width, as FortuneWheel spins it. Sits on the rotating wheel and
// builds its slices as children the first time it is enabled, and again
// when the segments change.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class FortuneWheel;

class FortuneWheelFace final : public Component {
public:
    Ref<FortuneWheel> wheel;
    std::vector<Color> segmentColors;  // taken in turn
    float pictureSize = 110.0f;        // canvas units
    float pictureDistance = 0.62f;     // of the wheel's radius, from the centre

    static void Reflect(Reflector<FortuneWheelFace>& r);

protected:
    void OnEnabled() override;

private:
    void Build();

    std::vector<std::string> _drawn;
    std::vector<Ref<SceneObject>> _slices;
};

}  // namespace splashrun
