#pragma once
// All a component header needs to declare its Reflect; the body, in the .cpp,
// includes Reflector.h (and with it the JSON library).
namespace engine {

template <typename T>
class Reflector;

}  // namespace engine
