/*
 * Lowers key names and tells whether a name is a single printable character or on a fixed list.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

std::string KeyNames::Normalise(std::string_view name) {
    std::string lowered(name);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool KeyNames::IsKnown(std::string_view name) {
    // The size must match the list: a spare slot would hold an empty name, and empty text would
    // then count as known.
    static constexpr std::array<std::string_view, 34> NAMED{
        "space", "escape", "return", "tab", "backspace", "delete", "insert", "home", "end",
        "pageup", "pagedown", "left", "right", "up", "down", "left shift", "right shift",
        "left ctrl", "right ctrl", "left alt", "right alt", "f1", "f2", "f3", "f4", "f5",
        "f6", "f7", "f8", "f9", "f10", "f11", "f12", "ac back"};
    const std::string lowered = Normalise(name);
    if (lowered.size() == 1) return std::isprint(static_cast<unsigned char>(lowered[0])) && lowered[0] != ' ';
    return std::find(NAMED.begin(), NAMED.end(), lowered) != NAMED.end();
}

}  // namespace engine
