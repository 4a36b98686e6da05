#pragma once
// On an authored humanoid (a prefab's skeleton of "Visual" parts): adds the neck,
// hands, feet, face and the style's outline when it is created, in the skeleton's own
// shades, as HumanoidBuilder does for the figures it builds.
#include "gameplay/HumanoidLook.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class HumanoidFeatures final : public Component {
public:
    FigureStyle style = FigureStyle::Runner;

    static void Reflect(Reflector<HumanoidFeatures>& r);

protected:
    void OnCreate() override;
};

}  // namespace splashrun
