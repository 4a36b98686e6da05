#pragma once
// A CPU particle effect. Play starts emitting; Stop stops emitting and lets the living
// particles finish; isPlaying is true from Play until Stop (or, for a one-shot effect,
// until its cycle is over and the last particle has died). Deterministic for a seed.
#include "platform/render/ColorVertex.h"
#include "platform/render/ParticleSettings.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

class ParticleSystem {
public:
    struct Particle {
        glm::vec3 position;   // world space, or emitter space when !worldSpace
        glm::vec3 velocity;
        glm::vec4 color;
        float age;
        float lifetime;
        float size;
        float rotation;   // degrees
        float spin;
    };

    // A particle as it is drawn now: its size and colour over its life applied.
    struct Look {
        glm::vec3 centre;  // world space
        float size;        // full width
        glm::vec4 color;
        float rotation;    // radians
    };

    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    void Play();
    void Stop();       // stop emitting; particles live out their lifetime
    void Clear();      // remove every particle at once
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances by dt with the emitter at `emitter` (its world matrix).
    void Simulate(float dt, const glm::mat4& emitter);
    Look LookOf(const Particle& particle, const glm::mat4& emitter) const;
    // Appends two triangles per particle facing a camera with these world axes.
    void BuildBillboards(const glm::mat4& emitter, glm::vec3 cameraRight, glm::vec3 cameraUp,
                         std::vector<ColorVertex>& out) const;

private:
    void Emit(int count, const glm::mat4& emitter);
    float RandomRange(float min, float max);
    uint32_t NextRandom();

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    size_t _nextBurst = 0;
    uint32_t _random = 1;
    bool _seeded = false;   // the seed is read at the first Play, after settings are filled in
};

}  // namespace engine
