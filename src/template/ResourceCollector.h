#pragma once
// On the template's player: a "Resource" entering the player's trigger
// contact is taken (switched off), counted and shown on the counter.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace splashrun {
using namespace engine;

class GameplayUI;
class PlayerResources;

class ResourceCollector final : public Component {
public:
    Ref<PlayerResources> playerResources;
    Ref<GameplayUI> gameplayUI;

    static void Reflect(Reflector<ResourceCollector>& r);

    void OnTriggerEntered(Collider& other) override;
};

}  // namespace splashrun
