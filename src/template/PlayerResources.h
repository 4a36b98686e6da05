#pragma once
// The resources the template's player has picked up in this level.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class PlayerResources final : public Component {
public:
    int resourceQuantity = 0;

    static void Reflect(Reflector<PlayerResources>& r);

    void AddResource(int quantityToAdd) { resourceQuantity += quantityToAdd; }

protected:
    // Every load counts from 0.
    void OnFirstFrame() override { resourceQuantity = 0; }
};

}  // namespace splashrun
