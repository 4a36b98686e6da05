#pragma once
// A launch pad: the first "Player" body to enter its trigger is kicked up
// along its own up axis, once; after that the pad is spent until the level
// is loaded again.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class JumpPlatform final : public Component {
public:
    float jumpForce = 0.0f;  // velocity change = this x physics step (m/s)
    bool notUsed = false;    // true once the pad has launched something: then it is spent

    static void Reflect(Reflector<JumpPlatform>& r);

    void OnTriggerEntered(Collider& other) override;
};

}  // namespace splashrun
