#pragma once
// Counts the taps of the buttons bound to it and shows the count in a label.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace splashrun {
using namespace engine;

class TapCounter final : public Component {
public:
    Ref<Text> label;
    std::string prefix = "Taps: ";
    int taps = 0;

    static void Reflect(Reflector<TapCounter>& r);
    void Count(int step);
};

}  // namespace splashrun
