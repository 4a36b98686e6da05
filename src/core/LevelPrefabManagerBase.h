#pragma once
// Builds the level: destroys the previous level instance and makes a fresh
// one from the template the level configuration names.
#include "core/LevelPrefab.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class LevelPrefabManagerBase : public Component {
public:
    Ref<LevelPrefab> CurrentLevelPrefab;  // the live level instance, or none

    static void Reflect(Reflector<LevelPrefabManagerBase>& r);

    // `isRestart` is not used here: a restart rebuilds the same template.
    virtual void CreateLevel(bool isRestart);
};

}  // namespace splashrun
