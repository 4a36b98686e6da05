#pragma once
// Scrolls the main texture of a mesh's shared material along its vertical
// texture axis (a river, drifting clouds), and keeps the texture in
// proportion when ScalingObject stretches the mesh vertically. Disabling it
// puts the material's start offset and tiling back.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace splashrun {
using namespace engine;

class UVMover final : public Component {
public:
    Ref<MeshRenderer> Model;
    float Speed = 0.0f;  // texture units per second
    Ref<Transform> ScalingObject;

    static void Reflect(Reflector<UVMover>& r);

    // The vertical offset, kept in [-1, 0): a whole turn of the texture looks
    // the same, and a small number keeps its precision however long it runs.
    float offset() const { return Offset; }

protected:
    void OnFirstFrame() override;
    void Update() override;
    void OnDisabled() override;

private:
    float Offset = 0.0f;
    float StartOffset = 0.0f;
    glm::vec2 StartTiling{1.0f};
    float StartScalingObjectY = 1.0f;
    bool _recorded = false;  // the start values are known
};

}  // namespace splashrun
