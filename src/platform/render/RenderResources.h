#pragma once
// GL meshes and textures by name, made on first use and kept for the context's life.
// Mesh names: a primitive ("Cube", "Sphere", ...) or a mesh file below the assets folder
// ("meshes/robot.json"). Texture names: "white", "checker", "noise", "stripes",
// "gradient", "soft-circle", "rounded-rect", "star", "ring", "wedge-DEGREES" (a wheel segment,
// "wedge-45"), "portrait:MESH" (MeshPortrait of a mesh file, such as
// "portrait:meshes/items/RedCap.json"), or a PNG below the assets folder.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class RenderResources {
public:
    // A bad name logs one error and draws as a cube / white.
    std::shared_ptr<Mesh> GetMesh(const std::string& name, bool flatShading);
    std::shared_ptr<Texture> GetTexture(const std::string& name);
    // Fills the material's GL texture from its name when it has none yet.
    void Resolve(Material& material);

private:
    std::map<std::pair<std::string, bool>, std::shared_ptr<Mesh>> _meshes;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
