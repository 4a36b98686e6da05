#pragma once
// On the player: a box round its legs that shoves downed ragdolls aside. The
// player's capsule alone rides over a limb lying on the road and the runner's
// legs pass through the body. The box touches ragdoll parts only (their layer,
// RAGDOLL_LAYER, set by the enemies' Ragdoll), so nothing else in a level feels it.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace splashrun {
using namespace engine;

class RagdollPusher final : public Component {
public:
    static constexpr int RAGDOLL_LAYER = 8;
    static constexpr int PUSHER_LAYER = 9;
    static constexpr const char* OBJECT_NAME = "Ragdoll Pusher";

    glm::vec3 size{0.6f, 0.7f, 0.5f};   // metres, standing on the player's feet

    static void Reflect(Reflector<RagdollPusher>& r);

protected:
    void OnCreate() override;
};

}  // namespace splashrun
