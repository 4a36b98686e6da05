#pragma once
// The scene's level builder.
#include "core/LevelPrefabManagerBase.h"

class LevelPrefabManager final : public LevelPrefabManagerBase {
public:
    static void Reflect(Reflector<LevelPrefabManager>& r) { r.Inherit<LevelPrefabManagerBase>(); }

    void CreateLevel(bool isRestart) override;
};
