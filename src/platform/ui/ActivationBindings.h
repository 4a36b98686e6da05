#pragma once
// Runs authored bindings when its object is switched on or off: the menu
// that comes and goes with the tap-to-start overlay, a label refreshed
// whenever its screen shows. Nothing runs while the scene is going away.
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class ActivationBindings final : public Component {
public:
    std::vector<HandlerBinding> onEnabled;
    std::vector<HandlerBinding> onDisabled;

    static void Reflect(Reflector<ActivationBindings>& r);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
