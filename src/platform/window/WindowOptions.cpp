/*
 * Parses a window size by splitting at the first x or X and checking each side on its own; one bad
 * side rejects the whole text.
 */
#include "platform/window/WindowOptions.h"

#include <charconv>

namespace engine {

namespace {
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 16384;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "540x960x2" fails: its second side, "960x2", is
    // not read to the end.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < MIN_SIDE || value > MAX_SIDE) return std::nullopt;
    return value;
}
}  // namespace

std::optional<glm::ivec2> WindowOptions::ParseSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseSide(text.substr(0, x));
    auto h = ParseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

}  // namespace engine
