#pragma once
// Put on the camera: moving bodies left more than `distance` metres behind
// it (along its forward axis) are put to sleep with no velocity, so the
// ragdolls and barrels the player has passed stop costing a step. They wake
// as any sleeping body does: touched by something awake, pushed or hit.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace engine {

class SleepBehind final : public Component {
public:
    float distance = 3.0f;  // metres behind the object

    static void Reflect(Reflector<SleepBehind>& r);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
