#include "core/LevelPrefabManager.h"

#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefabManager);

void LevelPrefabManager::CreateLevel(bool isRestart) { LevelPrefabManagerBase::CreateLevel(false); }

}  // namespace splashrun
