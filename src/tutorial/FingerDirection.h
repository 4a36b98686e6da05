#pragma once
// A two-circle direction indicator under the finger: the outer circle
// appears where the finger touches down; the inner one follows the finger
// but stays within maxLengthFromCenter of the outer circle's centre.
// Distances are in the outer circle's own units: pixels at unit scale,
// and in proportion with the circles on a scaled canvas.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
}

namespace splashrun {
using namespace engine;

class FingerDirection final : public Component {
public:
    Ref<Image> internalCircle;  // a child of the outer circle
    Ref<Image> externalCircle;
    float maxLengthFromCenter = 0.0f;  // a negative reach reads as 0
    bool useFingerDirection = true;

    static void Reflect(Reflector<FingerDirection>& r);

protected:
    void Update() override;
};

}  // namespace splashrun
