#pragma once
// Builds objects from scene and prefab JSON:
// {"type": "Scene", "objects": [{"name": "Player", "tag": "Player", "layer": 0,
//   "active": true, "id": 3, "transform": {"position": [0,0,0],
//   "rotation": [0,0,0], "scale": [1,1,1]}, "components": [{"type": "Aiming",
//   "speed": 2}], "children": [...]}, {"prefab": "Enemy", "name": "Enemy 2",
//   "transform": {...}, "overrides": {"EnemyMover": {"moveSpeed": 4}}}]}
#include "platform/reflect/LoadContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Scene;
class Transform;

class SceneLoader {
public:
    // Creates every object of `document` in `scene` under `parent`; the new
    // objects wake together once all references are resolved. Problems are
    // collected in ctx; the objects are made even when some fields failed.
    static std::vector<SceneObject*> Load(Scene& scene, const nlohmann::json& document, LoadContext& ctx,
                                         Transform* parent = nullptr);
    // Loads the scene asset NAME; logs one line per problem and returns false
    // if there was any.
    static bool LoadSceneAsset(Scene& scene, const std::string& name);
};

}  // namespace engine
