#pragma once
// Text from outside (file contents, names in data, parser messages) made safe to
// print: control bytes are shown as \xNN so they cannot move a terminal's
// cursor or forge a log line, and a long text is cut with the count of what was left out.
#include <string>
#include <string_view>

namespace engine {

constexpr size_t PRINTABLE_LIMIT = 2000;   // bytes of one message kept

std::string Printable(std::string_view text, size_t limit = PRINTABLE_LIMIT);

}  // namespace engine
