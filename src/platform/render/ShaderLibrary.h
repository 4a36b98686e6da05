#pragma once
// The built-in programs by name, compiled once per GL context, with the default value of
// each named material property they read (applied before a material's own values, so a
// property one material set never leaks into the next draw).
#include "platform/render/ShaderProgram.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ShaderLibrary {
public:
    // false when a built-in shader fails to build; `error` holds the GL log.
    bool Build(std::string& error);
    // The program of that name, or "Lit" for a name it does not know.
    const ShaderProgram& Get(const std::string& name) const;
    bool Knows(const std::string& name) const { return _programs.count(name) > 0; }
    const std::map<std::string, float>& Defaults(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<ShaderProgram>> _programs;
    std::map<std::string, std::map<std::string, float>> _defaults;
};

}  // namespace engine
