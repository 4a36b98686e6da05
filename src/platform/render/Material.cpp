/*
 * Looks up named material properties with find rather than operator[], so asking for a missing one
 * returns the fallback and adds nothing.
 */
#include "platform/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& property, glm::vec4 fallback) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? fallback : it->second;
}

}  // namespace engine
