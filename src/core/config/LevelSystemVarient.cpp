/*
 * Names a variant's level fields exactly as LevelSystem does, because VariantOverwrite matches
 * them by name.
 */
#include "core/config/LevelSystemVarient.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void LevelSystemVarient::Reflect(Reflector<LevelSystemVarient>& r) {
    r.Field("LevelPrefabs", &LevelSystemVarient::LevelPrefabs);
    r.Field("CurrentLevelPrefabIndex", &LevelSystemVarient::CurrentLevelPrefabIndex);
}

}  // namespace splashrun
