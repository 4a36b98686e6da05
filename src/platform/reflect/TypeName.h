#pragma once
// A type's name as data and messages write it: demangled, without namespaces.
#include <string>
#include <typeinfo>

namespace engine {

std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine
