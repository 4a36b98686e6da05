/*
 * Emits, moves and draws particles on the CPU. Play arms an emission cycle, Simulate first ages
 * the living particles and then emits new ones through Emit, and BuildBillboards turns the list
 * into camera-facing quads. Random values all come from one generator seeded on the first Play, so
 * the same seed and the same steps repeat the same effect. Adding, removing or reordering a draw
 * changes every value after it.
 */
#include "platform/render/ParticleSystem.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float GRAVITY = 9.81f;
}

// Does nothing while already emitting; otherwise the cycle restarts at zero. Living particles
// stay, and the random sequence continues instead of being seeded again.
void ParticleSystem::Play() {
    if (_playing && _emitting) return;
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    _nextBurst = 0;
    if (!_seeded) {
        // xorshift turns 0 into 0 for ever, so a zero seed is replaced.
        _random = settings.seed ? settings.seed : 1;
        _seeded = true;
    }
}

void ParticleSystem::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

uint32_t ParticleSystem::NextRandom() {
    // xorshift32: small, fast and the same on every machine.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return _random;
}

// Uses the low 24 bits, which a float holds exactly. Both min and max can come out.
float ParticleSystem::RandomRange(float min, float max) {
    const float unit = static_cast<float>(NextRandom() & 0xffffffu) / static_cast<float>(0xffffff);
    return min + (max - min) * unit;
}

// Particles beyond maxParticles are dropped, not saved for a later step.
void ParticleSystem::Emit(int count, const glm::mat4& emitter) {
    const float pi = glm::pi<float>();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < settings.maxParticles; ++i) {
        glm::vec3 offset(0.0f), direction(0.0f, 1.0f, 0.0f);
        const float theta = RandomRange(0.0f, 2.0f * pi);
        switch (settings.shape) {
            case ParticleSettings::Shape::Point:
                break;
            case ParticleSettings::Shape::Sphere: {
                const float y = RandomRange(-1.0f, 1.0f);
                // A uniform height y with its matching ring radius spreads directions evenly over
                // the sphere; y = 0.6 gives r = 0.8. The max guards the root against rounding
                // below zero.
                const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
                direction = glm::vec3(r * std::cos(theta), y, r * std::sin(theta));
                offset = direction * settings.radius * RandomRange(0.0f, 1.0f);
                break;
            }
            case ParticleSettings::Shape::Cone: {
                // The square root spreads directions over the cone instead of crowding its axis:
                // with coneAngle 25, a draw of 0.25 gives 12.5 degrees.
                const float spread = glm::radians(settings.coneAngle) * std::sqrt(RandomRange(0.0f, 1.0f));
                direction = glm::vec3(std::sin(spread) * std::cos(theta), std::cos(spread),
                                      std::sin(spread) * std::sin(theta));
                const float r = settings.radius * std::sqrt(RandomRange(0.0f, 1.0f));
                // Shares theta with the direction, so particles lean outwards from where they
                // start.
                offset = glm::vec3(r * std::cos(theta), 0.0f, r * std::sin(theta));
                break;
            }
            case ParticleSettings::Shape::Box:
                offset = glm::vec3(RandomRange(-0.5f, 0.5f), RandomRange(-0.5f, 0.5f), RandomRange(-0.5f, 0.5f)) *
                         settings.boxSize;
                break;
        }
        Particle p;
        p.velocity = direction * RandomRange(settings.speedMin, settings.speedMax);
        p.position = offset;
        if (settings.worldSpace) {
            p.position = glm::vec3(emitter * glm::vec4(offset, 1.0f));
            // w = 0 leaves out the emitter's translation. The result is normalised so that the
            // emitter's scale does not change the speed, and a zero-length result falls back to
            // the unturned direction.
            const glm::vec3 worldDirection = glm::vec3(emitter * glm::vec4(direction, 0.0f));
            const float length = glm::length(worldDirection);
            p.velocity = (length > 0.0f ? worldDirection / length : direction) * glm::length(p.velocity);
        }
        p.color = settings.startColor;
        if (!settings.palette.empty()) {
            p.color *= settings.palette[NextRandom() % settings.palette.size()];
        }
        p.age = 0.0f;
        // The floor keeps LookOf from dividing by zero.
        p.lifetime = std::max(RandomRange(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        p.size = RandomRange(settings.sizeMin, settings.sizeMax);
        p.rotation = RandomRange(0.0f, 360.0f);
        p.spin = RandomRange(settings.spinMin, settings.spinMax);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt, const glm::mat4& emitter) {
    if (dt <= 0.0f) return;
    // Age and move the living first, so a particle emitted this step starts at its origin.
    const glm::vec3 gravity(0.0f, -GRAVITY * settings.gravity, 0.0f);
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The clamp stops a long step from reversing
    // it.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : _particles) {
        p.age += dt;
        // With worldSpace off, velocity is in the emitter's space, so gravity pulls along the
        // emitter's own -y.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    // A one-shot effect has finished playing when its last particle is gone.
    if (_playing && !_emitting && _particles.empty()) _playing = false;
    if (!isEmitting()) return;

    float remaining = dt;
    while (remaining > 0.0f && isEmitting()) {
        // Cuts the step at the cycle's end. With duration 1, _cycleTime 0.9 and dt 0.3, the loop
        // runs 0.1 and, if looping, 0.2 of the next cycle.
        const float step = std::min(remaining, settings.duration - _cycleTime);
        const float end = _cycleTime + step;
        // _nextBurst only moves forward within a cycle, so bursts must be sorted by time. One
        // timed after duration does not fire.
        while (_nextBurst < settings.bursts.size() && settings.bursts[_nextBurst].time <= end) {
            Emit(settings.bursts[_nextBurst].count, emitter);
            ++_nextBurst;
        }
        // Carries the fraction between steps: 20 per second at 0.016 s adds 0.32, so the fourth
        // step reaches 1.28, emits one and keeps 0.28.
        _emitDebt += settings.emissionRate * step;
        // The small allowance keeps 50 steps of 0.2 particles from summing to 9.99999.
        const int whole = static_cast<int>(_emitDebt + 1e-4f);
        _emitDebt = std::max(0.0f, _emitDebt - static_cast<float>(whole));
        Emit(whole, emitter);
        _cycleTime = end;
        remaining -= step;
        if (_cycleTime >= settings.duration) {
            if (settings.looping) {
                _cycleTime = 0.0f;
                _nextBurst = 0;
            } else {
                _emitting = false;
            }
        }
        // With a zero duration step is 0 and remaining would never shrink, so one pass is all it
        // gets.
        if (settings.duration <= 0.0f) break;
    }
    // Asked again because emission may have ended in this very step with no particle alive.
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

// Blends by the share of life used: halfway, the default size multipliers 1 and 0.3 give 0.65.
// Local particles go through the emitter matrix here, so they follow it, but their size is not
// scaled by it.
ParticleSystem::Look ParticleSystem::LookOf(const Particle& p, const glm::mat4& emitter) const {
    const float t = p.age / p.lifetime;
    return {settings.worldSpace ? p.position : glm::vec3(emitter * glm::vec4(p.position, 1.0f)),
            p.size * glm::mix(settings.sizeOverLifeStart, settings.sizeOverLifeEnd, t),
            p.color * glm::mix(settings.colorOverLifeStart, settings.colorOverLifeEnd, t), glm::radians(p.rotation)};
}

// Appends six vertices per particle to out without clearing it, in emission order and not sorted
// by depth.
void ParticleSystem::BuildBillboards(const glm::mat4& emitter, glm::vec3 cameraRight, glm::vec3 cameraUp,
                                     std::vector<ColorVertex>& out) const {
    for (const Particle& p : _particles) {
        const Look look = LookOf(p, emitter);
        const glm::vec3 centre = look.centre;
        const glm::vec4 color = look.color;
        const float half = look.size * 0.5f;
        // Scaled by half the size, so right and up reach from the centre to the edges. At 90
        // degrees right becomes cameraUp and up becomes minus cameraRight.
        const float c = std::cos(look.rotation) * half, s = std::sin(look.rotation) * half;
        const glm::vec3 right = cameraRight * c + cameraUp * s;
        const glm::vec3 up = cameraUp * c - cameraRight * s;
        const ColorVertex v0{centre - right - up, {0.0f, 0.0f}, color};
        const ColorVertex v1{centre + right - up, {1.0f, 0.0f}, color};
        const ColorVertex v2{centre + right + up, {1.0f, 1.0f}, color};
        const ColorVertex v3{centre - right + up, {0.0f, 1.0f}, color};
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
}

}  // namespace engine
