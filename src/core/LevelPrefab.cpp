#include "core/LevelPrefab.h"

#include "core/PathRunner.h"
#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefab);

void LevelPrefab::OnCreate() { HandPathToPlayer(); }

void LevelPrefab::HandPathToPlayer() {
    if (!spline) {
        Log::Warning("Level \"{}\" has no spline: the player has no path to run along; set LevelPrefab.spline",
                     sceneObject().name);
        return;
    }
    // Without a runner yet, the player takes the path from the level when it is reset.
    if (PathRunner* runner = Singleton<PathRunner>::Find()) runner->AssignPath(spline.Get());
}

}  // namespace splashrun
