#include "tutorial/Tutorial.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Tutorial);

void Tutorial::OnDisabled() {
    // The scene going away switches every overlay off; that is not the player's start.
    if (scene().isShuttingDown()) return;
    if (PlayerController* player = Singleton<PlayerController>::Find()) player->ActivateControlsAfterTime(ACTIVATION_DELAY);
}

}  // namespace splashrun
