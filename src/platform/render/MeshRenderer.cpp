/*
 * Exposes the renderer's fields to reflection and resolves its material on first use.
 * sharedMaterial() caches what it finds or builds in _shared, and material() copies that into
 * _instance, which drawnMaterial() then prefers. Once cached, later edits to the fields no longer
 * reach the material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) {
    r.Field("mesh", &MeshRenderer::mesh);
    r.Field("flatShading", &MeshRenderer::flatShading);
    r.Field("materialName", &MeshRenderer::materialName);
    r.Field("shader", &MeshRenderer::shader);
    r.Field("color", &MeshRenderer::color);
    r.Field("texture", &MeshRenderer::texture);
    r.Field("textureTiling", &MeshRenderer::textureTiling);
    r.Field("textureOffset", &MeshRenderer::textureOffset);
    r.Field("floats", &MeshRenderer::floats);
    r.Field("transparent", &MeshRenderer::transparent);
    r.Field("drawDistance", &MeshRenderer::drawDistance, {.unit = "m"});
}

Material& MeshRenderer::sharedMaterial() {
    if (_shared) return *_shared;
    // A name that yields no material falls through to the fields below.
    if (!materialName.empty()) _shared = MaterialLibrary::Find(materialName);
    if (!_shared) {
        auto built = std::make_shared<Material>();
        built->name = sceneObject().name;
        built->shader = shader;
        built->color = color.ToVec4();
        built->mainTextureName = texture;
        built->mainTextureScale = textureTiling;
        built->mainTextureOffset = textureOffset;
        built->transparent = transparent;
        for (const auto& [key, value] : floats) built->SetFloat(key, value);
        _shared = std::move(built);
    }
    return *_shared;
}

Material& MeshRenderer::material() {
    // A copy, so later changes to the shared material do not show on this renderer.
    if (!_instance) _instance = std::make_shared<Material>(sharedMaterial());
    return *_instance;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Passing null makes the next sharedMaterial() call resolve from materialName and the fields
    // again.
    _shared = std::move(material);
    _instance.reset();
}

}  // namespace engine
