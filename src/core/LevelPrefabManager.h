/*
 * Declares the concrete, final builder component, which inherits the base's reflected fields and
 * overrides just the build call.
 */
#pragma once
// The scene's level builder.
#include "core/LevelPrefabManagerBase.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

class LevelPrefabManager final : public LevelPrefabManagerBase {
public:
    static void Reflect(Reflector<LevelPrefabManager>& r);

    void CreateLevel(bool isRestart) override;
};

}  // namespace splashrun
