#pragma once
// Configuration section: the level list, the replay order and the index of the template to build.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/assets/PrefabLibrary.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct LevelSystem {
    std::vector<PrefabRef> LevelPrefabs;  // authored levels in play order
    std::vector<PrefabRef> NewSortLevelPrefabs;  // replay order; filled at run time
    int CurrentLevelPrefabIndex = 0;  // index into LevelPrefabs of the template to build

    // The template to build: the replay order's entry at the stored sort
    // index while the replay order holds entries, else the authored level at
    // CurrentLevelPrefabIndex. None when there is no level at all.
    const SceneObject* GetCurrentLevelPrefab() const;

    static void Reflect(Reflector<LevelSystem>& r);
};

}  // namespace splashrun
