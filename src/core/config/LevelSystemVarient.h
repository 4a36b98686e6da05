#pragma once
// Configuration section: a variant's level list.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/assets/PrefabLibrary.h"
#include <vector>

namespace splashrun {
using namespace engine;

struct LevelSystemVarient {
    std::vector<PrefabRef> LevelPrefabs;
    int CurrentLevelPrefabIndex = 0;

    static void Reflect(Reflector<LevelSystemVarient>& r);
};

}  // namespace splashrun
