#include "core/LevelPrefabManager.h"

#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(LevelPrefabManager);

void LevelPrefabManager::CreateLevel(bool isRestart) { LevelPrefabManagerBase::CreateLevel(false); }
