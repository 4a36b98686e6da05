#pragma once
// The root of every level template: holds the level's path and hands it to
// the player as soon as an instance of the level is made.
#include "platform/path/LevelPath.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

namespace splashrun {
using namespace engine;

class LevelPrefab final : public Component {
public:
    Ref<LevelPath> spline;  // the path in the template the player runs along

    static void Reflect(Reflector<LevelPrefab>& r);

    void HandPathToPlayer();

protected:
    void OnCreate() override;
};

}  // namespace splashrun
