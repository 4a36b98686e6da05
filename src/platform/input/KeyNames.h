#pragma once
// Key names as the game writes them: lower case, "c", "space", "escape",
// "return", "left", "f1", the same text SDL gives a key, lowered.
#include <string>
#include <string_view>

namespace engine {

class KeyNames {
public:
    static std::string Normalise(std::string_view name);
    // A single printable character or one of the named keys.
    static bool IsKnown(std::string_view name);
};

}  // namespace engine
