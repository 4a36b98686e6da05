#include "screens/BackgroundManager.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(BackgroundManager);

void BackgroundManager::Reflect(Reflector<BackgroundManager>& r) {
    r.Field("SkyBoxMaterial", &BackgroundManager::SkyBoxMaterial);
    r.Field("BackgroundGradientColor", &BackgroundManager::BackgroundGradientColor);
}

void BackgroundManager::OnCreate() {
    RenderSystem& render = scene().render();
    render.environment.fogColor = BackgroundGradientColor.ToVec4();
    // A missing material is named in the log by the library and the sky stays as it was.
    if (!SkyBoxMaterial.empty()) {
        if (auto sky = MaterialLibrary::Find(SkyBoxMaterial)) render.skyMaterial = std::move(sky);
    }
}

}  // namespace splashrun
