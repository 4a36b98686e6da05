#pragma once
// Our mesh file: JSON with "type": "Mesh". Either raw arrays or a list of coloured
// primitive parts (or both, concatenated). See docs in MeshFile.cpp's header comment.
#include "platform/render/MeshData.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {

class MeshFile {
public:
    // Beyond these a mesh costs seconds a frame; the game's own have a few thousand vertices.
    static constexpr size_t MAX_PARTS = 256;
    static constexpr size_t MAX_VERTICES = 200000;

    // nullopt on failure, with `error` naming the file, the JSON path and what was expected.
    static std::optional<MeshData> Load(const std::string& path, std::string& error);
    static std::optional<MeshData> Parse(const nlohmann::json& json, const std::string& source, std::string& error);
    static nlohmann::json ToJson(const MeshData& mesh);
    static bool Save(const std::string& path, const MeshData& mesh, std::string& error);
};

}  // namespace engine
