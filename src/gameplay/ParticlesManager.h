#pragma once
// The celebration effects switched on at the finish.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

#include "platform/render/ParticleEffect.h"

namespace splashrun {
using namespace engine;

class ParticlesManager final : public Component {
public:
    std::vector<Ref<ParticleEffect>> particles;

    static void Reflect(Reflector<ParticlesManager>& r);

    // Activates each effect's object in order; one already active that has
    // stopped plays again, so every finish celebrates.
    void ActivateParticles();
};

}  // namespace splashrun
