#include "core/LevelPrefab.h"

#include "core/Singleton.h"
#include "gameplay/PlayerController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefab);

void LevelPrefab::Reflect(Reflector<LevelPrefab>& r) { r.Field("spline", &LevelPrefab::spline, {.required = true}); }

void LevelPrefab::OnCreate() { HandPathToPlayer(); }

void LevelPrefab::HandPathToPlayer() {
    if (!spline) {
        Log::Warning("Level \"{}\" has no spline: the player has no path to run along; set LevelPrefab.spline",
                     sceneObject().name);
        return;
    }
    if (PlayerController* player = Singleton<PlayerController>::Instance()) player->AssignPath(spline.Get());
}

}  // namespace splashrun
