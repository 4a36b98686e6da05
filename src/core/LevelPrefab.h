#pragma once
// The root of every level template: holds the level's path and hands it to
// the player as soon as an instance of the level is made.
#include "platform/path/LevelPath.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <string>

namespace splashrun {
using namespace engine;

class LevelPrefab final : public Component {
public:
    Ref<LevelPath> spline;  // the path in the template the player runs along

    // A path the runner can finish: limits beyond which a level stalls with no outcome.
    static constexpr size_t MAX_PATH_POINTS = 1000;
    static constexpr float MIN_SEGMENT = 0.5f;     // units each point lies beyond the one before, along +z
    static constexpr float MAX_COORDINATE = 10000.0f;

    static void Reflect(Reflector<LevelPrefab>& r);

    // What makes `path` unrunnable (too few points, a point not ahead of the one
    // before, out of bounds, a loop); empty when the player can run it to the end.
    static std::string PathProblem(const LevelPath& path);

    void HandPathToPlayer();

protected:
    void OnCreate() override;
};

}  // namespace splashrun
