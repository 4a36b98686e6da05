/*
 * Holds the tank's level and copies it to a material property. OnCreate finds the renderer and
 * shows the starting level; from then on ChangeWaterAmount updates both.
 */
#include "gameplay/WaterAmount.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(WaterAmount);

void WaterAmount::Reflect(Reflector<WaterAmount>& r) {
    r.Field("insideWater", &WaterAmount::insideWater);
    r.Field("currentWaterAmount", &WaterAmount::currentWaterAmount);
    r.Handler("ChangeWaterAmount", &WaterAmount::ChangeWaterAmount);
}

void WaterAmount::OnCreate() {
    SceneObject* inside = insideWater.Get();
    MeshRenderer* renderer = inside ? inside->FindComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
        Log::Warning("WaterAmount on \"{}\": insideWater has no MeshRenderer, so the tank shows no level; "
                     "point it at the tank's water", sceneObject().name);
        // The level still counts without a renderer; only its display is off.
        return;
    }
    _renderer = renderer;
    ShowLevel();
}

void WaterAmount::ChangeWaterAmount(float amount) {
    // Both ends are cut off: 1.8 plus 0.5 gives 2, and draining an empty tank leaves -2.
    currentWaterAmount = std::clamp(currentWaterAmount + amount, MIN_WATER, MAX_WATER);
    ShowLevel();
}

Material* WaterAmount::water() const {
    MeshRenderer* renderer = _renderer.Get();
    return renderer ? &renderer->material() : nullptr;
}

// Does nothing until a renderer is found, so changes made before OnCreate first show up there.
void WaterAmount::ShowLevel() {
    if (Material* material = water()) material->SetFloat(FILL_PROPERTY, currentWaterAmount);
}

}  // namespace splashrun
