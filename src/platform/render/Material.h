#pragma once
// How a surface is drawn: a shader by name, a colour, a main texture with offset and
// tiling, and named float and colour properties that reach the shader as uniforms of the
// same name (the tank's fill shader reads "_WaterFill"). Copying makes an instance.
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

class Material {
public:
    // "Lit" (default), "Unlit", "WaterTank", "Sky"; an unknown name draws with "Lit".
    std::string shader = "Lit";
    std::string name;
    glm::vec4 color{1.0f};
    std::string mainTextureName;            // generated ("checker", "noise", ...) or a PNG below assets/
    std::shared_ptr<Texture> mainTexture;   // the GL texture; filled from the name at the first draw; white when empty
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};       // tiling
    bool transparent = false;               // alpha-blended, drawn after opaque surfaces, back to front
    bool doubleSided = false;

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // `fallback` when the material has no such property.
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasFloat(const std::string& property) const { return _floats.count(property) > 0; }
    void SetColor(const std::string& property, glm::vec4 value) { _colors[property] = value; }
    glm::vec4 GetColor(const std::string& property, glm::vec4 fallback = glm::vec4(1.0f)) const;
    const std::map<std::string, float>& floats() const { return _floats; }
    const std::map<std::string, glm::vec4>& colors() const { return _colors; }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, glm::vec4> _colors;
};

}  // namespace engine
