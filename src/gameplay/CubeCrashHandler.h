#pragma once
// A breakable cube with its own body: a collision hard enough breaks it once,
// swapping the intact cube for its fragments, which are flung by the blow and
// stop colliding 2 s later.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class BoxShape;
class MeshShape;
class MeshRenderer;
class Routine;
}  // namespace engine

namespace splashrun {
using namespace engine;


class CubeCrashHandler final : public Component {
public:
    static constexpr float FRAGMENT_SHARE = 0.125f;       // of the blow's impulse, per fragment
    static constexpr float FRAGMENT_SOLID_SECONDS = 2.0f;

    Ref<MeshRenderer> mainCubeMeshRend;
    Ref<SceneObject> crashedCube;  // the fragments, inactive until the break
    Ref<BoxShape> cubeCollider;
    float strengthForDestruction = 1000.0f;
    float sumOfCollisionForces = 0.0f;  // of the latest collision

    static void Reflect(Reflector<CubeCrashHandler>& r);

    // |I.x / step| + |I.y / step| + |I.z / step|; 0 for a step of no time.
    static float ForceEstimate(glm::vec3 impulse, float step);

    bool isBroken() const { return _broken; }
    void OnCollisionBegan(const Collision& collision) override;

private:
    void Break(glm::vec3 impulse);
    Routine StopColliding(Ref<MeshShape> fragment);
    bool _broken = false;
};

}  // namespace splashrun
