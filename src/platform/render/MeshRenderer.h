#pragma once
// Draws a mesh with a material. The material comes from `materialName` (a shared
// material asset) or, when that is empty, from the fields below. material() gives this
// renderer its own copy on first use, as when a game changes one object's colour;
// sharedMaterial() is the one every user of the same material sees.
#include "platform/math/Color.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class MeshRenderer : public Component {
public:
    std::string mesh = "Cube";          // a primitive or a mesh file below assets/
    bool flatShading = false;           // the faceted low-poly look
    std::string materialName;           // a "Material" asset; wins over the fields below
    std::string shader = "Lit";
    Color color = Color::White();
    std::string texture;                // see RenderResources for the names
    glm::vec2 textureTiling{1.0f};
    glm::vec2 textureOffset{0.0f};
    std::map<std::string, float> floats;   // named float properties, e.g. {"_WaterFill": 2}
    bool transparent = false;
    float drawDistance = 0.0f;          // metres from the camera beyond which small details are skipped; 0: always drawn

    static void Reflect(Reflector<MeshRenderer>& r);

    // This renderer's own material instance, copied from the shared one on first call.
    Material& material();
    Material& sharedMaterial();
    // Swaps the shared material (e.g. the grey one of a downed enemy); drops the instance.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // What the renderer draws with this frame: the instance if there is one.
    Material& drawnMaterial() { return _instance ? *_instance : sharedMaterial(); }

private:
    std::shared_ptr<Material> _shared;
    std::shared_ptr<Material> _instance;
};

}  // namespace engine
