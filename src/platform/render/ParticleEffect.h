#pragma once
// A particle effect on an object: splashes, the water stream, confetti, sparkles.
// With playOnAwake it starts whenever its object becomes active. Play and Stop reach the
// effects on child objects too; Stop stops emitting and lets particles live out.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

template <>
struct EnumNames<ParticleSettings::Shape> {
    static constexpr std::array names{"Point", "Sphere", "Cone", "Box"};
};

class ParticleEffect : public Component {
public:
    bool playOnAwake = true;
    float duration = 1.0f;
    bool looping = true;
    int maxParticles = 300;
    float emissionRate = 20.0f;
    int burstCount = 0;        // particles thrown at once at burstTime into each cycle
    float burstTime = 0.0f;
    glm::vec2 lifetime{0.6f, 1.0f};   // min, max seconds
    glm::vec2 speed{1.0f, 2.0f};
    glm::vec2 size{0.2f, 0.3f};
    glm::vec2 spin{0.0f, 0.0f};       // degrees per second
    Color startColor = Color::White();
    std::vector<Color> palette;       // each particle picks one when not empty
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};   // colour multiplier reached at the end of life
    float endSize = 0.3f;             // size multiplier reached at the end of life
    float gravity = 0.0f;
    float drag = 0.0f;
    ParticleSettings::Shape shape = ParticleSettings::Shape::Cone;
    float radius = 0.1f;
    float coneAngle = 25.0f;
    glm::vec3 boxSize{1.0f};
    bool worldSpace = true;
    bool additive = false;
    int seed = 1;
    std::string texture = "soft-circle";

    static void Reflect(Reflector<ParticleEffect>& r);

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return _system.isPlaying(); }
    const ParticleSystem& system() const { return _system; }
    Material& material() { return _material; }

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    ParticleSettings BuildSettings() const;
    ParticleSystem _system;
    Material _material;
};

}  // namespace engine
