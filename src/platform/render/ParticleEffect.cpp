/*
 * Connects a ParticleSystem to a scene object. The reflected fields are turned into
 * ParticleSettings once, in OnCreate; enabling and disabling start and empty the system, and
 * Update advances it each frame with the object's current matrix. Fields changed after OnCreate do
 * not reach the running system.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/loop/Time.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Reflect(Reflector<ParticleEffect>& r) {
    r.Field("playOnAwake", &ParticleEffect::playOnAwake);
    r.Field("duration", &ParticleEffect::duration);
    r.Field("looping", &ParticleEffect::looping);
    r.Field("maxParticles", &ParticleEffect::maxParticles);
    r.Field("emissionRate", &ParticleEffect::emissionRate);
    r.Field("burstCount", &ParticleEffect::burstCount);
    r.Field("burstTime", &ParticleEffect::burstTime);
    r.Field("lifetime", &ParticleEffect::lifetime);
    r.Field("speed", &ParticleEffect::speed);
    r.Field("size", &ParticleEffect::size);
    r.Field("spin", &ParticleEffect::spin, {.unit = "deg/s"});
    r.Field("startColor", &ParticleEffect::startColor);
    r.Field("palette", &ParticleEffect::palette);
    r.Field("endColor", &ParticleEffect::endColor);
    r.Field("endSize", &ParticleEffect::endSize);
    r.Field("gravity", &ParticleEffect::gravity);
    r.Field("drag", &ParticleEffect::drag);
    r.Field("shape", &ParticleEffect::shape);
    r.Field("radius", &ParticleEffect::radius);
    r.Field("coneAngle", &ParticleEffect::coneAngle);
    r.Field("boxSize", &ParticleEffect::boxSize);
    r.Field("worldSpace", &ParticleEffect::worldSpace);
    r.Field("additive", &ParticleEffect::additive);
    r.Field("seed", &ParticleEffect::seed);
    r.Field("texture", &ParticleEffect::texture);
    r.Handler("Play", &ParticleEffect::Play);
    r.Handler("Stop", &ParticleEffect::Stop);
}

// Min and max pairs come from x and y of the vectors. The start-of-life colour and size
// multipliers are not set, so they keep their default of 1 and a particle begins with its own
// colour and size.
ParticleSettings ParticleEffect::BuildSettings() const {
    ParticleSettings s;
    s.duration = duration;
    s.looping = looping;
    s.maxParticles = maxParticles;
    s.emissionRate = emissionRate;
    // With a count of 0 the burst list stays empty and only emissionRate produces particles.
    if (burstCount > 0) s.bursts = {{burstTime, burstCount}};
    s.lifetimeMin = lifetime.x;
    s.lifetimeMax = lifetime.y;
    s.speedMin = speed.x;
    s.speedMax = speed.y;
    s.sizeMin = size.x;
    s.sizeMax = size.y;
    s.spinMin = spin.x;
    s.spinMax = spin.y;
    s.startColor = startColor.ToVec4();
    for (const Color& c : palette) s.palette.push_back(c.ToVec4());
    s.colorOverLifeEnd = endColor.ToVec4();
    s.sizeOverLifeEnd = endSize;
    s.gravity = gravity;
    s.drag = drag;
    s.shape = shape;
    s.radius = radius;
    s.coneAngle = coneAngle;
    s.boxSize = boxSize;
    s.worldSpace = worldSpace;
    s.additive = additive;
    // A negative seed wraps, so -1 becomes 4294967295; 0 is replaced by 1 in ParticleSystem::Play.
    s.seed = static_cast<uint32_t>(seed);
    return s;
}

void ParticleEffect::OnCreate() {
    _system = ParticleSystem(BuildSettings());
    _material.name = sceneObject().name;
    _material.mainTextureName = texture;
    _material.transparent = true;
}

void ParticleEffect::OnEnabled() {
    if (playOnAwake) {
        // Starts from an empty system, as Play alone keeps living particles.
        _system.Clear();
        _system.Play();
    }
}

void ParticleEffect::OnDisabled() {
    // Stop only ends emission; Clear is what removes the particles still alive.
    _system.Stop();
    _system.Clear();
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : FindAllInDescendants<ParticleEffect>()) effect->_system.Play();
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : FindAllInDescendants<ParticleEffect>(true)) effect->_system.Stop();
}

// Unlike Play and Stop, this touches this effect alone and not those on child objects.
void ParticleEffect::Clear() { _system.Clear(); }

// Runs after Stop as well, which is what lets the remaining particles age and vanish.
void ParticleEffect::Update() { _system.Simulate(Time::FrameSeconds(), transform().localToWorldMatrix()); }

}  // namespace engine
