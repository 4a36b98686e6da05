#pragma once
// Named materials shared by every renderer that uses them: assets of "type": "Material"
// ({"shader", "color", "texture", "tiling", "offset", "floats": {...}, "colors": {...},
// "transparent", "doubleSided"}), found by file name, plus materials made in code.
#include "platform/render/Material.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class MaterialLibrary {
public:
    // The shared material of that name, or nullptr (with one log line naming it).
    static std::shared_ptr<Material> Find(const std::string& name);
    static void Register(const std::string& name, std::shared_ptr<Material> material);
    static void Clear();
    static std::optional<Material> Parse(const nlohmann::json& json, const std::string& source, std::string& error);
};

}  // namespace engine
