#include "core/LevelPrefab.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(LevelPrefab);

void LevelPrefab::Awake() { HandPathToPlayer(); }

void LevelPrefab::HandPathToPlayer() {
    if (!spline) {
        Log::Warning("Level \"{}\" has no spline: the player has no path to run along; set LevelPrefab.spline",
                     gameObject().name);
        return;
    }
    if (PlayerController* player = Singleton<PlayerController>::Instance()) player->AssignPath(spline.Get());
}
