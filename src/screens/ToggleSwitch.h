#pragma once
// An on/off switch drawn from UI parts: its track turns green or grey, its
// knob slides to the right or the left end, its label reads ON or OFF.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class ToggleSwitch final : public Component {
public:
    Ref<Image> track;
    Ref<LayoutRect> knob;
    Ref<Text> state;
    Color onColor{0.18f, 0.8f, 0.44f, 1.0f};
    Color offColor{0.55f, 0.6f, 0.68f, 1.0f};
    float knobTravel = 50.0f;  // canvas units from the centre to either end

    static void Reflect(Reflector<ToggleSwitch>& r);

    void Show(bool on);
};

}  // namespace splashrun
