/*
 * Switches on and plays a reflected list of particle effects when told to, by the player's finish
 * contact or through the ActivateParticles handler.
 */
#include "gameplay/ParticlesManager.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ParticlesManager);

void ParticlesManager::Reflect(Reflector<ParticlesManager>& r) {
    r.Field("particles", &ParticlesManager::particles);
    r.Handler("ActivateParticles", &ParticlesManager::ActivateParticles);
}

void ParticlesManager::ActivateParticles() {
    for (const Ref<ParticleEffect>& ref : particles) {
        ParticleEffect* effect = ref.Get();
        // An empty reference is skipped, so one missing effect does not hold back the rest.
        if (!effect) continue;
        effect->sceneObject().Activate(true);
        if (!effect->isPlaying()) effect->Play();
    }
}

}  // namespace splashrun
