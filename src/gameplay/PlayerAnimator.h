#pragma once
// Handlers for the animation events of the runner's clips.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class PlayerController;

class PlayerAnimator final : public Component {
public:
    static constexpr float STOP_SPEED = 1.0f;
    static constexpr float RESUME_SPEED = 10.0f;

    Ref<PlayerController> player;

    static void Reflect(Reflector<PlayerAnimator>& r);

    // Both act only on a running player: a clip still playing after a loss
    // or a reset must not set a dead or waiting runner moving.
    void Stop();
    void ResumeMovement();
};

}  // namespace splashrun
