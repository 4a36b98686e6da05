#include "platform/render/RenderResources.h"

#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFile.h"
#include "platform/render/MeshPortrait.h"
#include "platform/render/TextureFactory.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {
constexpr std::string_view WEDGE_PREFIX = "wedge-";

// An empty result means the name is no built-in pattern, and GetTexture then goes on to portraits
// and PNG files.
std::optional<TextureData> Generated(const std::string& name) {
    const glm::vec4 white(1.0f);
    if (name == "white") return TextureFactory::Solid(white);
    if (name == "checker") return TextureFactory::Checker(128, 8, white, {0.8f, 0.85f, 0.95f, 1.0f});
    if (name == "noise") return TextureFactory::Noise(128, 8, 7, {0.82f, 0.82f, 0.82f, 1.0f}, white);
    if (name == "stripes") return TextureFactory::Stripes(128, 2, white, {0.86f, 0.88f, 0.95f, 1.0f});
    if (name == "gradient") return TextureFactory::VerticalGradient(4, 128, white, {0.6f, 0.6f, 0.7f, 1.0f});
    if (name == "soft-circle") return TextureFactory::SoftCircle(64, 0.35f);
    if (name == "rounded-rect") return TextureFactory::RoundedRect(128, 128, 32.0f);
    if (name == "star") return TextureFactory::Star(128);
    if (name == "ring") return TextureFactory::Ring(128, 0.14f);
    if (name == "droplet") return TextureFactory::Droplet(64);
    if (name == "crosshair") return TextureFactory::Crosshair(128);
    // "wedge-45": a wheel segment 45 degrees wide.
    if (name.starts_with(WEDGE_PREFIX)) {
        int degrees = 0;
        const char* first = name.data() + WEDGE_PREFIX.size();
        const char* last = name.data() + name.size();
        // The whole rest of the name must be a number from 1 to 360. "wedge-45" gives 45, while
        // "wedge-45x" stops before the x, so end differs from last, and "wedge-400" is out of
        // range. Names that fail are looked up as files instead.
        const auto [end, error] = std::from_chars(first, last, degrees);
        if (error == std::errc() && end == last && degrees >= 1 && degrees <= 360)
            return TextureFactory::Wedge(256, static_cast<float>(degrees));
    }
    return std::nullopt;
}
}  // namespace

// The shading flag is part of the key because flat and smooth versions have different vertices, so
// one name can hold two uploaded meshes.
std::shared_ptr<Mesh> RenderResources::GetMesh(const std::string& name, bool flatShading) {
    const auto key = std::make_pair(name, flatShading);
    if (auto it = _meshes.find(key); it != _meshes.end()) return it->second;
    std::optional<MeshData> data = MeshFactory::Primitive(name);
    if (!data) {
        std::string error;
        data = MeshFile::Load((Assets::Root() / name).string(), error);
        if (!data) {
            Log::Error("mesh \"{}\" is neither a primitive nor a mesh file ({}); drawing a cube", name, error);
            // The cube is cached under the bad name, so later requests find it without reading the
            // file or logging again.
            data = MeshFactory::Box();
        }
    }
    auto mesh = Mesh::Upload(flatShading ? data->FlatShaded() : *data);
    _meshes[key] = mesh;
    return mesh;
}

std::shared_ptr<Texture> RenderResources::GetTexture(const std::string& name) {
    if (auto it = _textures.find(name); it != _textures.end()) return it->second;
    std::optional<TextureData> data = Generated(name);
    constexpr std::string_view PORTRAIT = "portrait:";
    if (!data && name.starts_with(PORTRAIT)) {
        std::string error;
        const std::string meshName = name.substr(PORTRAIT.size());
        if (auto mesh = MeshFile::Load((Assets::Root() / meshName).string(), error)) data = MeshPortrait::Draw(*mesh);
        else Log::Error("texture \"{}\": {}; drawing white", name, error);
    }
    if (!data) {
        std::string error;
        data = TextureData::LoadPng((Assets::Root() / name).string(), error);
        if (!data) {
            Log::Error("texture \"{}\" is neither generated nor a PNG file ({}); drawing white", name, error);
            data = TextureFactory::Solid(glm::vec4(1.0f));
        }
    }
    // These three clamp so that filtering at the border doesn't blend in the opposite edge; the
    // other textures repeat, so they can tile.
    auto texture = Texture::Upload(*data, name == "soft-circle" || name == "droplet" || name == "crosshair" ? Texture::Wrap::Clamp : Texture::Wrap::Repeat);
    texture->name = name;
    _textures[name] = texture;
    return texture;
}

// A texture that is already set is kept, so changing mainTextureName later has no effect until
// mainTexture is cleared.
void RenderResources::Resolve(Material& material) {
    if (!material.mainTexture && !material.mainTextureName.empty()) {
        material.mainTexture = GetTexture(material.mainTextureName);
    }
}

}  // namespace engine
