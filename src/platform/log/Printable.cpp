/*
 * Escapes control bytes one at a time, so a newline becomes \x0a, while bytes from 0x80 up pass
 * unchanged and UTF-8 text stays readable.
 */
#include "platform/log/Printable.h"

#include <fmt/format.h>

namespace engine {

std::string Printable(std::string_view text, size_t limit) {
    std::string out;
    const size_t kept = std::min(text.size(), limit);
    out.reserve(kept + 32);
    for (size_t i = 0; i < kept; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) out += fmt::format("\\x{:02x}", byte);
        else out += static_cast<char>(byte);
    }
    // The limit counts input bytes, before escaping lengthens them.
    if (kept < text.size()) out += fmt::format("... ({} more bytes)", text.size() - kept);
    return out;
}

}  // namespace engine
