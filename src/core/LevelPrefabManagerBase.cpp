#include "core/LevelPrefabManagerBase.h"

#include "core/GameConfig.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(LevelPrefabManagerBase);

void LevelPrefabManagerBase::CreateLevel(bool isRestart) {
    // The handle reads as none at once, so nothing finds the old level while
    // its objects wait for the end of the frame.
    if (LevelPrefab* previous = CurrentLevelPrefab.Get()) scene().Destroy(previous->gameObject());
    CurrentLevelPrefab = nullptr;
    const GameConfig* config = GameConfig::Instance();
    const GameObject* level = config ? config->Levels.GetCurrentLevelPrefab() : nullptr;
    if (!level) return;
    GameObject& instance = scene().Instantiate(*level);
    CurrentLevelPrefab = instance.GetComponent<LevelPrefab>();
    if (!CurrentLevelPrefab) {
        Log::Error("Level template \"{}\" has no LevelPrefab on its root object; add one", level->name);
        scene().Destroy(instance);
    }
}
