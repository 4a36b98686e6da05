// Format (all keys optional but "type"; arrays are flat lists of numbers):
// {
//   "type": "Mesh",
//   "positions": [x, y, z, ...], "indices": [a, b, c, ...],
//   "normals": [...], "uvs": [u, v, ...], "colors": [r, g, b, a, ...],
//   "parts": [ { "primitive": "Sphere", "position": [0, 1, 0], "rotation": [0, 45, 0],
//                "scale": [1, 1, 1], "color": [1, 0.5, 0, 1] } ],
//   "flatShading": true
// }
// Missing normals are computed per face; missing uvs are 0; missing colours are white.
// Rotation is Euler degrees applied Z, then X, then Y, like transforms.
#include "platform/render/MeshFile.h"

#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/JsonFile.h"
#include "platform/render/MeshFactory.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>

namespace engine {

namespace {
using nlohmann::json;

// --check-assets parses every mesh file; the message already carries the JSON path.
[[maybe_unused]] const bool registeredCheck =
    AssetChecker::RegisterType("Mesh", [](const AssetFile& file, LoadContext& ctx) {
        std::string error;
        if (!MeshFile::Parse(file.data, "mesh", error)) ctx.Error("$", error);
    });

// Groups a flat number list into vectors of N floats. A missing key succeeds and leaves out
// untouched, so Parse can fill in a default afterwards. An expected of 0 accepts whatever count
// divides by N; Parse uses that for positions, whose count then binds the other arrays. Twelve
// position numbers make 4 vertices, so uvs must hold 8 numbers.
template <int N>
bool ReadVectors(const json& doc, const char* key, std::vector<glm::vec<N, float>>& out, size_t expected,
                 const std::string& source, std::string& error) {
    if (!doc.contains(key)) return true;
    const json& list = doc[key];
    if (!list.is_array() || list.size() % N != 0 || (expected != 0 && list.size() / N != expected)) {
        error = fmt::format("{}: /{} should be a list of {} numbers per vertex{}", source, key, N,
                            expected ? fmt::format(" for {} vertices", expected) : "");
        return false;
    }
    out.clear();
    for (size_t i = 0; i < list.size(); i += N) {
        glm::vec<N, float> v;
        for (int k = 0; k < N; ++k) {
            if (!JsonFile::ToFloat(list[i + k], v[k])) {
                // The reported number counts through the flat list, not through vertices: the y of
                // the third position is i = 6, k = 1, so /positions/7.
                error = fmt::format("{}: /{}/{} should be a number within +-3.4e38", source, key, i + k);
                return false;
            }
        }
        out.push_back(v);
    }
    return true;
}

// Reads one fixed-size vector. An absent key leaves out as it was, so the caller must set the
// default before calling. On a bad number the components before it are already overwritten, and
// ReadParts then gives up on the mesh.
template <int N>
bool ReadVector(const json& part, const char* key, glm::vec<N, float>& out, const std::string& path,
                std::string& error) {
    if (!part.contains(key)) return true;
    const json& v = part[key];
    if (!v.is_array() || v.size() != N) {
        error = fmt::format("{}/{} should be a list of {} numbers", path, key, N);
        return false;
    }
    for (int k = 0; k < N; ++k) {
        if (!JsonFile::ToFloat(v[k], out[k])) {
            error = fmt::format("{}/{}/{} should be a number within +-3.4e38", path, key, k);
            return false;
        }
    }
    return true;
}

// Appends each part to whatever mesh already holds, in list order. It stops at the first bad part
// and leaves the earlier ones appended, which does no harm because Parse then returns nullopt.
bool ReadParts(const json& doc, MeshData& mesh, const std::string& source, std::string& error) {
    if (!doc.contains("parts")) return true;
    if (!doc["parts"].is_array()) {
        error = fmt::format("{}: /parts should be a list", source);
        return false;
    }
    if (doc["parts"].size() > MeshFile::MAX_PARTS) {
        error = fmt::format("{}: /parts has {} parts; a mesh has at most {}", source, doc["parts"].size(),
                            MeshFile::MAX_PARTS);
        return false;
    }
    for (size_t i = 0; i < doc["parts"].size(); ++i) {
        const json& part = doc["parts"][i];
        const std::string path = fmt::format("{}: /parts/{}", source, i);
        if (!part.is_object()) {
            error = fmt::format("{} should be an object with a \"primitive\"", path);
            return false;
        }
        // get<std::string> throws on any other JSON type, so the type is tested first and a bad
        // one ends in an error message instead.
        const std::string name =
            part.contains("primitive") && part["primitive"].is_string() ? part["primitive"].get<std::string>() : "";
        auto primitive = MeshFactory::Primitive(name);
        if (!primitive) {
            error = fmt::format("{}/primitive should be one of \"Cube\", \"Plane\", \"Sphere\", \"Capsule\", "
                                "\"Cylinder\", \"Cone\", \"RoundedBox\"",
                                path);
            return false;
        }
        glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
        glm::vec4 color(1.0f);
        if (!ReadVector<3>(part, "position", position, path, error) ||
            !ReadVector<3>(part, "rotation", rotation, path, error) ||
            !ReadVector<3>(part, "scale", scale, path, error) || !ReadVector<4>(part, "color", color, path, error)) {
            return false;
        }
        const glm::vec3 r = glm::radians(rotation);
        // The rightmost quaternion acts first, which gives the order Z, X, Y. For [90, 90, 0] the
        // X turn takes +z to -y and the Y turn leaves it there; with Y first, +z would end at +x.
        const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                            glm::angleAxis(r.z, glm::vec3(0, 0, 1));
        // Reads right to left: scale along the primitive's own axes, then rotate, then move. The
        // position is therefore neither scaled nor turned.
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(q) *
                            glm::scale(glm::mat4(1.0f), scale);
        // Coloured before joining, so the vertices already in mesh keep their own colours.
        primitive->SetColor(color);
        mesh.Append(*primitive, m);
        // Tested after every part, so an oversized list stops within one primitive of the limit.
        // The count includes the raw vertices read before the parts; exactly MAX_VERTICES still
        // passes.
        if (mesh.positions.size() > MeshFile::MAX_VERTICES) {
            error = fmt::format("{}: /parts: more than {} vertices; a mesh has at most that", source,
                                MeshFile::MAX_VERTICES);
            return false;
        }
    }
    return true;
}
}  // namespace

// The order matters: positions fix the vertex count, the other arrays are checked against it and
// padded, the indices are validated, missing normals are computed, and only then are parts
// appended. The first failure sets error and returns nullopt.
std::optional<MeshData> MeshFile::Parse(const json& doc, const std::string& source, std::string& error) {
    // operator[] on a const json object requires the key to exist, so contains is asked first,
    // here and in the readers above.
    if (!doc.is_object() || !doc.contains("type") || doc["type"] != "Mesh") {
        error = fmt::format("{}: /type should be \"Mesh\"", source);
        return std::nullopt;
    }
    MeshData raw;
    if (!ReadVectors<3>(doc, "positions", raw.positions, 0, source, error)) return std::nullopt;
    const size_t n = raw.positions.size();
    if (n > MAX_VERTICES) {
        error = fmt::format("{}: /positions has {} vertices; a mesh has at most {}", source, n, MAX_VERTICES);
        return std::nullopt;
    }
    if (!ReadVectors<3>(doc, "normals", raw.normals, n, source, error) ||
        !ReadVectors<2>(doc, "uvs", raw.uvs, n, source, error) ||
        !ReadVectors<4>(doc, "colors", raw.colors, n, source, error)) {
        return std::nullopt;
    }
    if (doc.contains("indices")) {
        if (!doc["indices"].is_array()) {
            error = fmt::format("{}: /indices should be a list of vertex numbers", source);
            return std::nullopt;
        }
        for (const auto& index : doc["indices"]) {
            // The JSON parser stores 3 as unsigned, -1 as signed and 3.0 as floating point, so the
            // last two are refused.
            if (!index.is_number_unsigned()) {
                error = fmt::format("{}: /indices should hold only whole numbers 0 or more", source);
                return std::nullopt;
            }
            raw.indices.push_back(index.get<uint32_t>());
        }
    }
    // Must be noted before the resize below, which fills the list with placeholder normals and
    // hides that none were given.
    const bool computeNormals = raw.normals.empty();
    raw.normals.resize(n, glm::vec3(0.0f, 1.0f, 0.0f));
    raw.uvs.resize(n, glm::vec2(0.0f));
    raw.colors.resize(n, glm::vec4(1.0f));
    // Runs once all arrays have the same length, and before FlatShaded works from the indices.
    if (std::string problem = raw.Validate(); !problem.empty()) {
        error = fmt::format("{}: /indices: {}", source, problem);
        return std::nullopt;
    }
    // Done before the parts are appended, so they keep the normals of their primitives unless
    // flatShading is set.
    if (computeNormals) raw = raw.FlatShaded();

    MeshData mesh = std::move(raw);
    if (!ReadParts(doc, mesh, source, error)) return std::nullopt;
    if (doc.contains("flatShading") && !doc["flatShading"].is_boolean()) {
        error = fmt::format("{}: /flatShading should be true or false", source);
        return std::nullopt;
    }
    // Applied last so that it facets the raw triangles and the parts alike.
    if (doc.contains("flatShading") && doc["flatShading"].get<bool>()) mesh = mesh.FlatShaded();
    return mesh;
}

// The path doubles as the source name given to Parse, so read errors and content errors both start
// with the file.
std::optional<MeshData> MeshFile::Load(const std::string& path, std::string& error) {
    std::string problem;
    const std::optional<json> doc = JsonFile::Read(path, problem);
    if (!doc) {
        error = fmt::format("{}: {}", path, problem);
        return std::nullopt;
    }
    return Parse(*doc, path, error);
}

// Writes the finished arrays only: parts come out as plain vertices and no flatShading key is
// written. Since normals are stored, Parse takes them as they are instead of computing them per
// face.
json MeshFile::ToJson(const MeshData& mesh) {
    json doc;
    doc["type"] = "Mesh";
    auto flatten = [](const auto& vectors) {
        json list = json::array();
        for (const auto& v : vectors) {
            // length() is glm's component count, so the one lambda serves vec2, vec3 and vec4.
            for (int k = 0; k < v.length(); ++k) list.push_back(v[k]);
        }
        return list;
    };
    doc["positions"] = flatten(mesh.positions);
    doc["normals"] = flatten(mesh.normals);
    doc["uvs"] = flatten(mesh.uvs);
    doc["colors"] = flatten(mesh.colors);
    doc["indices"] = mesh.indices;
    return doc;
}

// Opening replaces an existing file but does not create missing folders. One test covers both a
// failed open and a failed write.
bool MeshFile::Save(const std::string& path, const MeshData& mesh, std::string& error) {
    std::ofstream out(path);
    if (!out || !(out << ToJson(mesh).dump() << '\n')) {
        error = fmt::format("{}: cannot write the mesh file", path);
        return false;
    }
    return true;
}

}  // namespace engine
