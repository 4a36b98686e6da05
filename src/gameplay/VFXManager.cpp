/*
 * Starts, places and stops the water's stream and splash effects together with their sounds. The
 * Set methods can be called repeatedly while the water runs: they start an effect only if it is
 * not playing, then update its scale or position.
 */
#include "gameplay/VFXManager.h"

#include "core/sound/GameSounds.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(VFXManager);

void VFXManager::Reflect(Reflector<VFXManager>& r) {
    r.Field("waterStream", &VFXManager::waterStream, {.required = true});
    r.Field("waterCollision", &VFXManager::waterCollision, {.required = true});
    r.Field("waterStreamScalerCoef", &VFXManager::waterStreamScalerCoef);
}

namespace {
void StopIfPlaying(ParticleEffect* effect) {
    if (effect && effect->isPlaying()) effect->Stop();
}
}  // namespace

void VFXManager::SetWaterStream(float newScaleY) {
    ParticleEffect* stream = waterStream.Get();
    if (!stream) return;
    GameSounds::SetSpraying(true);
    if (!stream->isPlaying()) stream->Play();
    Transform& t = stream->transform();
    const glm::vec3 scale = t.localScale();
    // Computed afresh from the length, so repeated calls do not pile up: a length of 5 at 0.1
    // gives 1.5.
    t.SetLocalScale({scale.x, 1.0f + waterStreamScalerCoef * newScaleY, scale.z});
}

void VFXManager::SetWaterCollision(glm::vec3 collisionPos) {
    ParticleEffect* splash = waterCollision.Get();
    if (!splash) return;
    if (!splash->isPlaying()) {
        splash->Play();
        // Tied to the start of the splash, so a held aim sounds once.
        GameSounds::Play(SoundCue::Splash);
    }
    Transform& t = splash->transform();
    t.SetPosition(collisionPos);
    // Needs the world position set just above: the drop is taken from the local position that
    // follows from it.
    t.SetLocalPosition(t.localPosition() - glm::vec3(0, SPLASH_DROP, 0));
}

void VFXManager::RemoveWaterStream() {
    StopIfPlaying(waterStream.Get());
    GameSounds::SetSpraying(false);
}

void VFXManager::RemoveWaterCollision() { StopIfPlaying(waterCollision.Get()); }

}  // namespace splashrun
