/*
 * Scrolls a material's texture along y and stretches its tiling with the height of another object.
 * OnFirstFrame records the starting offset, tiling and height, which Update scales from.
 * OnDisabled writes the recorded values back, since the changes go to the shared material.
 */
#include "screens/UVMover.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(UVMover);

void UVMover::Reflect(Reflector<UVMover>& r) {
    r.Field("Model", &UVMover::Model, {.required = true});
    r.Field("Speed", &UVMover::Speed, {.unit = "texture units/s"});
    r.Field("ScalingObject", &UVMover::ScalingObject, {.required = true});
}

void UVMover::OnFirstFrame() {
    MeshRenderer* model = Model.Get();
    if (!model) return;
    const Material& material = model->sharedMaterial();
    StartOffset = material.mainTextureOffset.y;
    StartTiling = material.mainTextureScale;
    const Transform* scaling = ScalingObject.Get();
    StartScalingObjectY = scaling ? scaling->localScale().y : 1.0f;
    _recorded = true;
}

void UVMover::Update() {
    MeshRenderer* model = Model.Get();
    if (!_recorded || !model) return;
    Offset -= Time::FrameSeconds() * Speed;
    // Wraps the offset into the range from -1 to 0, so it stays small however long the scroll
    // runs: -1.25 becomes -0.25.
    Offset = Offset - std::floor(Offset) - 1.0f;
    Material& material = model->sharedMaterial();
    material.mainTextureOffset = {0.0f, Offset};
    const Transform* scaling = ScalingObject.Get();
    // A mesh that started flat has no proportion to keep: its start tiling stays.
    const float stretch = scaling && StartScalingObjectY != 0.0f ? scaling->localScale().y / StartScalingObjectY : 1.0f;
    // A start height of 2 that is now 3 gives a stretch of 1.5, so a y tiling of 4 becomes 6.
    material.mainTextureScale = {StartTiling.x, stretch * StartTiling.y};
}

void UVMover::OnDisabled() {
    MeshRenderer* model = Model.Get();
    // Before OnFirstFrame has recorded the material, there are no start values to put back.
    if (!_recorded || !model) return;
    Material& material = model->sharedMaterial();
    material.mainTextureOffset = {0.0f, StartOffset};
    material.mainTextureScale = StartTiling;
}

}  // namespace splashrun
