#pragma once
// The resource counter shown while the template level runs.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

namespace splashrun {
using namespace engine;

class GameplayUI final : public Component {
public:
    Ref<Text> text;

    static void Reflect(Reflector<GameplayUI>& r);

    // Writes the count in decimal.
    void RenewUI(int newValue);
    void ShowTextInf();
    void HideTextInf();
};

}  // namespace splashrun
