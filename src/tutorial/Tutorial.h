#pragma once
// On the level's tutorial overlay: switching the overlay off starts the
// player's run 0.1 s later.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class Tutorial final : public Component {
public:
    static constexpr float ACTIVATION_DELAY = 0.1f;

    static void Reflect(Reflector<Tutorial>&) {}

protected:
    void OnDisabled() override;
};

}  // namespace splashrun
