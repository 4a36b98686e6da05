/*
 * Hands level building to the base class, passing false for starts and restarts alike; the base
 * does not read the flag.
 */
#include "core/LevelPrefabManager.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefabManager);

void LevelPrefabManager::Reflect(Reflector<LevelPrefabManager>& r) { r.Inherit<LevelPrefabManagerBase>(); }

void LevelPrefabManager::CreateLevel(bool isRestart) { LevelPrefabManagerBase::CreateLevel(false); }

}  // namespace splashrun
