#pragma once
// A linked GL program. Sources are GLSL bodies without a #version line: the header for
// desktop GL 3.3 core or OpenGL ES 3 is prepended here, so one source serves both.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class ShaderProgram {
public:
    // nullptr on a compile or link error, with the GL info log in `error`.
    static std::unique_ptr<ShaderProgram> Create(const std::string& name, const std::string& vertexBody,
                                                 const std::string& fragmentBody, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 when the program has no such active uniform (setting it is then a no-op).
    int Location(const std::string& uniform) const;
    bool Has(const std::string& uniform) const { return Location(uniform) >= 0; }
    void Set(const std::string& uniform, float value) const;
    void Set(const std::string& uniform, int value) const;
    void Set(const std::string& uniform, glm::vec2 value) const;
    void Set(const std::string& uniform, glm::vec3 value) const;
    void Set(const std::string& uniform, glm::vec4 value) const;
    void Set(const std::string& uniform, const glm::mat4& value) const;
    void SetArray(const std::string& uniform, const glm::vec4* values, int count) const;
    void SetArray(const std::string& uniform, const float* values, int count) const;
    const std::string& name() const { return _name; }
    unsigned id() const { return _program; }

private:
    ShaderProgram() = default;
    std::string _name;
    unsigned _program = 0;
    mutable std::unordered_map<std::string, int> _locations;
};

}  // namespace engine
