#pragma once
// Writes the objects of a scene as scene JSON that SceneLoader reads back to
// the same objects: names, tags, layers, active flags, local placements,
// every registered component with its enabled flag and authored fields, and
// references as local ids. Prefab copies are written out in full.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

class Scene;

class SceneSaver {
public:
    static nlohmann::json Save(const Scene& scene);
    // Writes Save(scene) to `file` through a temporary beside it, so a failed
    // write never leaves half a scene behind. False with the reason in `error`.
    static bool SaveFile(const Scene& scene, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
