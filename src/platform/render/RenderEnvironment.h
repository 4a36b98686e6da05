#pragma once
// What lights a frame: one sun, up to MAX_POINT_LIGHTS point lights, hemisphere ambient,
// the sky and the fog. Colours are as authored (sRGB);
// the renderer turns the light colours linear. Defaults give a bright daytime look.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class Material;

struct PointLightData {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;   // world units; no light beyond
};

struct RenderEnvironment {
    static constexpr int MAX_POINT_LIGHTS = 8;

    bool hasSun = true;
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.45f};   // the way the light travels
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 1.0f;
    std::vector<PointLightData> pointLights;

    glm::vec3 ambientSky{0.55f, 0.62f, 0.78f};
    glm::vec3 ambientGround{0.42f, 0.36f, 0.40f};

    glm::vec4 skyTop{0.24f, 0.56f, 0.96f, 1.0f};
    glm::vec4 skyHorizon{0.72f, 0.88f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.62f, 0.76f, 0.92f, 1.0f};
    const Material* skyMaterial = nullptr;   // "Sky" material; when set, its colours and texture win

    bool fog = true;
    glm::vec4 fogColor{0.72f, 0.88f, 1.0f, 1.0f};
    float fogStart = 25.0f;   // distance from the camera, world units
    float fogEnd = 90.0f;
};

}  // namespace engine
