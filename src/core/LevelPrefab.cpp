/*
 * Passes a level's path to the runner when the level instance is created, and judges whether a
 * path can be run. PathProblem only reads the path and returns the first problem as text, so it
 * needs neither scene nor player.
 */
#include "core/LevelPrefab.h"

#include "core/PathRunner.h"
#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(LevelPrefab);

void LevelPrefab::Reflect(Reflector<LevelPrefab>& r) { r.Field("spline", &LevelPrefab::spline, {.required = true}); }

void LevelPrefab::OnCreate() { HandPathToPlayer(); }

std::string LevelPrefab::PathProblem(const LevelPath& path) {
    const std::vector<glm::vec3>& points = path.points;
    // Counts and the closed flag come first, then each point in order, so one call names one
    // problem at a time.
    if (points.size() < 2) return fmt::format("a level path needs at least 2 points; it has {}", points.size());
    if (points.size() > MAX_PATH_POINTS)
        return fmt::format("a level path has at most {} points; it has {}", MAX_PATH_POINTS, points.size());
    if (path.closed) return "a level path runs from a start to a finish: set closed to false";
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& p = points[i];
        // Tests each axis by size alone: 10000 or -10000 passes, anything further out fails.
        if (glm::any(glm::greaterThan(glm::abs(p), glm::vec3(MAX_COORDINATE))))
            return fmt::format("point {} lies beyond {} units from the level's origin", i, MAX_COORDINATE);
        // The i > 0 test guards the look back at the previous point. A z going from 2 to 2.5
        // passes; 2 to 2.4 fails, as does any step backwards, however far x or y moves.
        if (i > 0 && p.z - points[i - 1].z < MIN_SEGMENT)
            return fmt::format("point {} must lie at least {} units further along z than point {} (the run goes "
                               "forward)",
                               i, MIN_SEGMENT, i - 1);
    }
    return {};
}

void LevelPrefab::HandPathToPlayer() {
    if (!spline) {
        Log::Warning("Level \"{}\" has no spline: the player has no path to run along; set LevelPrefab.spline",
                     sceneObject().name);
        return;
    }
    // Without a runner yet, the player takes the path from the level when it is reset.
    if (PathRunner* runner = Singleton<PathRunner>::Find()) runner->AssignPath(spline.Get());
}

}  // namespace splashrun
