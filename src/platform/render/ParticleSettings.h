#pragma once
// How a particle effect emits and how its particles change over their life.
// Times in seconds, distances in world units, angles in degrees.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0.0f;   // into each cycle
    int count = 10;
};

struct ParticleSettings {
    enum class Shape { Point, Sphere, Cone, Box };

    float duration = 1.0f;   // length of one emission cycle
    bool looping = true;
    int maxParticles = 300;
    float emissionRate = 20.0f;   // particles per second
    std::vector<ParticleBurst> bursts;

    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 2.0f;
    float sizeMin = 0.2f, sizeMax = 0.3f;
    float spinMin = 0.0f, spinMax = 0.0f;   // degrees per second
    glm::vec4 startColor{1.0f};
    std::vector<glm::vec4> palette;   // when not empty each particle picks one (confetti)
    glm::vec4 colorOverLifeStart{1.0f};   // multiplies the start colour, blended across the life
    glm::vec4 colorOverLifeEnd{1.0f, 1.0f, 1.0f, 0.0f};
    float sizeOverLifeStart = 1.0f;
    float sizeOverLifeEnd = 0.3f;

    float gravity = 0.0f;   // multiples of 9.81 down
    float drag = 0.0f;      // fraction of speed lost per second
    Shape shape = Shape::Cone;
    float radius = 0.1f;         // sphere and cone base
    float coneAngle = 25.0f;     // half-angle around the emitter's +y axis
    glm::vec3 boxSize{1.0f};
    bool worldSpace = true;      // false: particles move with the emitter
    bool additive = false;       // sparkles glow; everything else blends
    uint32_t seed = 1;
};

}  // namespace engine
