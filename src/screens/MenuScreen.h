#pragma once
// On the root of a screen opened from the menu (the shop, later the wheel
// and the chests): its close button goes back to the menu under the fade.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class MenuScreen final : public Component {
public:
    static void Reflect(Reflector<MenuScreen>& r);

    void Close();
};

}  // namespace splashrun
