#pragma once
// Specialise with `static constexpr std::array names{"A", "B"}` (in enum order)
// to author an enum by name; the header stays free of the JSON library.
#include <array>

namespace engine {

template <typename E>
struct EnumNames;

}  // namespace engine
