#include "core/LevelPrefabManagerBase.h"

#include "core/GameConfig.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefabManagerBase);

void LevelPrefabManagerBase::Reflect(Reflector<LevelPrefabManagerBase>& r) {
    r.Field("CurrentLevelPrefab", &LevelPrefabManagerBase::CurrentLevelPrefab);
}

void LevelPrefabManagerBase::CreateLevel(bool isRestart) {
    // The handle reads as none at once, so nothing finds the old level while
    // its objects wait for the end of the frame.
    if (LevelPrefab* previous = CurrentLevelPrefab.Get()) scene().Destroy(previous->sceneObject());
    CurrentLevelPrefab = nullptr;
    const GameConfig* config = GameConfig::Instance();
    const SceneObject* level = config ? config->Levels.GetCurrentLevelPrefab() : nullptr;
    if (!level) return;
    SceneObject& instance = scene().Spawn(*level);
    CurrentLevelPrefab = instance.FindComponent<LevelPrefab>();
    if (!CurrentLevelPrefab) {
        Log::Error("Level template \"{}\" has no LevelPrefab on its root object; add one", level->name);
        scene().Destroy(instance);
    }
}

}  // namespace splashrun
