#pragma once
// The water's particle effects: the stream along the water body and the
// splash where the aim ray hits, which also leaves a wet patch on the ground there.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include "platform/render/ParticleEffect.h"
#include "platform/render/WetMarks.h"

namespace splashrun {
using namespace engine;

class VFXManager final : public Component {
public:
    static constexpr float SPLASH_DROP = 0.2f;  // the splash sits this far below the hit point
    static constexpr float GROUND_FACING = 0.7f;  // the hit normal's least y for a wet patch

    Ref<ParticleEffect> waterStream;
    Ref<ParticleEffect> waterCollision;
    float waterStreamScalerCoef = 0.1f;  // stream's y scale gained per unit of water body length

    static void Reflect(Reflector<VFXManager>& r);

    // Plays the stream, stretched for a water body of y scale newScaleY.
    void SetWaterStream(float newScaleY);
    // Plays the splash at collisionPos (world) and wets the ground there.
    void SetWaterCollision(glm::vec3 collisionPos);
    // Stop emitting; particles already out live their time.
    void RemoveWaterStream();
    void RemoveWaterCollision();

private:
    WetMarks& Marks();
};

}  // namespace splashrun
