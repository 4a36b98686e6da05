/*
 * Builds a GL program from two GLSL bodies and sets its uniforms by name. Create compiles each
 * stage behind the same header, fixes the attribute slots, links, and hands back an object whose
 * destructor deletes the program. The setters share one cache of uniform locations and write to
 * whichever program is current, so Use must come before them. A GL context must be current
 * throughout.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <fmt/format.h>

namespace engine {

namespace {
// GLSL wants #version ahead of any other code, so this goes before the body. ES fragment shaders
// have no default float precision, hence the precision lines.
std::string Header() {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string InfoLog(unsigned object, bool program) {
    int length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null and is 0 when there is no log. At least one byte
    // is allocated, and the loop below trims trailing nulls and newlines.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Returns 0 on failure, a value GL never gives a valid shader. The log has to be read before the
// shader is deleted.
unsigned Compile(GLenum stage, const std::string& body, std::string& error) {
    const std::string source = Header() + body;
    const char* text = source.c_str();
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(const std::string& name, const std::string& vertexBody,
                                                     const std::string& fragmentBody, std::string& error) {
    std::string log;
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        error = fmt::format("shader \"{}\": vertex stage: {}", name, log);
        return nullptr;
    }
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = fmt::format("shader \"{}\": fragment stage: {}", name, log);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    program->_name = name;
    program->_program = glCreateProgram();
    glAttachShader(program->_program, vs);
    glAttachShader(program->_program, fs);
    // Attribute slots are fixed so every mesh's vertex layout fits every program.
    glBindAttribLocation(program->_program, 0, "aPosition");
    glBindAttribLocation(program->_program, 1, "aNormal");
    glBindAttribLocation(program->_program, 2, "aUv");
    glBindAttribLocation(program->_program, 3, "aColor");
    // Slot bindings take effect only at the next link, so they come before this call.
    glLinkProgram(program->_program);
    // While attached, the shaders are only marked for deletion; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program->_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = fmt::format("shader \"{}\": link: {}", name, InfoLog(program->_program, true));
        // Leaving here destroys `program`, and its destructor deletes the GL object.
        return nullptr;
    }
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

void ShaderProgram::Use() const { glUseProgram(_program); }

int ShaderProgram::Location(const std::string& uniform) const {
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    const int location = glGetUniformLocation(_program, uniform.c_str());
    // A -1 is cached too, so a missing uniform asks GL only once. The cache stays right because
    // the program is linked just once, in Create.
    _locations.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const std::string& uniform, float value) const { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const std::string& uniform, int value) const { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const std::string& uniform, glm::vec2 value) const {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& uniform, glm::vec3 value) const {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& uniform, glm::vec4 value) const {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& uniform, const glm::mat4& value) const {
    // GL_FALSE because glm stores matrices by column, the order GL reads.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
// `count` is in vec4s, not floats, and `values` must point at a real element because values[0] is
// referenced.
void ShaderProgram::SetArray(const std::string& uniform, const glm::vec4* values, int count) const {
    glUniform4fv(Location(uniform), count, glm::value_ptr(values[0]));
}

void ShaderProgram::SetArray(const std::string& uniform, const float* values, int count) const {
    glUniform1fv(Location(uniform), count, values);
}

}  // namespace engine
