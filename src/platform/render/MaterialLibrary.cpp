/*
 * Turns material JSON into shared Material objects and caches them by name. Find consults the
 * cache first, then the assets, and stores the outcome of either step, failures included. Register
 * puts code-made materials into the same cache, so they take precedence over an asset of that
 * name. Parse touches no cache, which lets the asset check reuse it. The cache has no lock, so
 * calls must not overlap across threads.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/JsonFile.h"
#include "platform/log/Log.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <map>

namespace engine {

namespace {
// --check-assets parses every material file; the message already carries the JSON path.
[[maybe_unused]] const bool registeredCheck =
    AssetChecker::RegisterType("Material", [](const AssetFile& file, LoadContext& ctx) {
        std::string error;
        if (!MaterialLibrary::Parse(file.data, "material", error)) ctx.Error("$", error);
    });

// A null entry means the name was tried and failed. Being a local static, the map is built on
// first use, so it is ready even for callers that run during static initialization.
std::map<std::string, std::shared_ptr<Material>>& Known() {
    static std::map<std::string, std::shared_ptr<Material>> known;
    return known;
}

// Reads exactly N numbers. A bad element is named by its index, as in "/tiling/1", and the
// elements before it have then already been written to out, so callers must drop out on failure.
template <int N>
bool ReadVector(const nlohmann::json& j, const std::string& path, glm::vec<N, float>& out, std::string& error) {
    if (!j.is_array() || j.size() != N) {
        error = fmt::format("{} should be a list of {} numbers", path, N);
        return false;
    }
    for (int k = 0; k < N; ++k) {
        if (!JsonFile::ToFloat(j[k], out[k])) {
            error = fmt::format("{}/{} should be a number within +-3.4e38", path, k);
            return false;
        }
    }
    return true;
}

// Accepts three or four numbers: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1), opaque. Other lengths
// fall through to the four-number reader, whose message therefore asks for 4.
bool ReadColor(const nlohmann::json& j, const std::string& path, glm::vec4& out, std::string& error) {
    if (j.is_array() && j.size() == 3) {
        glm::vec3 rgb;
        if (!ReadVector<3>(j, path, rgb, error)) return false;
        out = glm::vec4(rgb, 1.0f);
        return true;
    }
    return ReadVector<4>(j, path, out, error);
}
}  // namespace

std::optional<Material> MaterialLibrary::Parse(const nlohmann::json& j, const std::string& source, std::string& error) {
    Material m;
    if (!j.is_object()) {
        error = fmt::format("{}: expected an object", source);
        return std::nullopt;
    }
    // Types are checked before the get calls below, because nlohmann::json throws on a mismatch,
    // while this function reports through error. The contains test comes first because j is const
    // and operator[] must not be used on a missing key.
    for (const char* key : {"shader", "texture"}) {
        if (j.contains(key) && !j[key].is_string()) {
            error = fmt::format("{}: /{} should be a name", source, key);
            return std::nullopt;
        }
    }
    for (const char* key : {"transparent", "doubleSided"}) {
        if (j.contains(key) && !j[key].is_boolean()) {
            error = fmt::format("{}: /{} should be true or false", source, key);
            return std::nullopt;
        }
    }
    // Absent keys keep the Material defaults, and keys not looked up here are ignored.
    if (j.contains("shader")) m.shader = j["shader"].get<std::string>();
    if (j.contains("texture")) m.mainTextureName = j["texture"].get<std::string>();
    m.transparent = j.contains("transparent") && j["transparent"].get<bool>();
    m.doubleSided = j.contains("doubleSided") && j["doubleSided"].get<bool>();
    if (j.contains("color") && !ReadColor(j["color"], source + ": /color", m.color, error)) return std::nullopt;
    if (j.contains("tiling") && !ReadVector<2>(j["tiling"], source + ": /tiling", m.mainTextureScale, error)) {
        return std::nullopt;
    }
    if (j.contains("offset") && !ReadVector<2>(j["offset"], source + ": /offset", m.mainTextureOffset, error)) {
        return std::nullopt;
    }
    for (const char* key : {"floats", "colors"}) {
        if (j.contains(key) && !j[key].is_object()) {
            error = fmt::format("{}: /{} should be an object of named values", source, key);
            return std::nullopt;
        }
    }
    if (j.contains("floats")) {
        for (const auto& [key, value] : j["floats"].items()) {
            float number = 0.0f;
            if (!JsonFile::ToFloat(value, number)) {
                error = fmt::format("{}: /floats/{} should be a number within +-3.4e38", source, key);
                return std::nullopt;
            }
            m.SetFloat(key, number);
        }
    }
    if (j.contains("colors")) {
        for (const auto& [key, value] : j["colors"].items()) {
            glm::vec4 c;
            if (!ReadColor(value, fmt::format("{}: /colors/{}", source, key), c, error)) return std::nullopt;
            m.SetColor(key, c);
        }
    }
    return m;
}

// Callers share one object, so changing a returned material changes it for all who hold it; copy
// it for a private instance. After a failure the cached null is returned silently until Register
// replaces it or Clear drops it.
std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) {
    auto it = Known().find(name);
    if (it != Known().end()) return it->second;
    const AssetFile* file = Assets::Find("Material", name);
    if (!file) {
        Log::Error("material \"{}\" not found: add assets/materials/{}.json with \"type\": \"Material\"", name, name);
        Known()[name] = nullptr;   // one line per missing name, not one per frame
        return nullptr;
    }
    std::string error;
    auto parsed = Parse(file->data, file->relative, error);
    if (!parsed) {
        Log::Error("{}", error);
        Known()[name] = nullptr;
        return nullptr;
    }
    parsed->name = name;
    auto material = std::make_shared<Material>(std::move(*parsed));
    Known()[name] = material;
    return material;
}

void MaterialLibrary::Register(const std::string& name, std::shared_ptr<Material> material) {
    Known()[name] = std::move(material);
}

// Holders of a shared_ptr keep their old material; the next Find loads a separate one.
void MaterialLibrary::Clear() { Known().clear(); }

}  // namespace engine
