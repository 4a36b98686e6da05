/*
 * Estimates text size from character counts and keeps the one shared measure that callers ask,
 * falling back to the estimate while none is installed.
 */
#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace engine {

namespace {

const TextMeasure* current = nullptr;

}  // namespace

glm::vec2 TextMeasure::Measure(std::string_view text, float fontSize) const {
    int lines = 1;
    int widest = 0;
    int column = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        // Count code points, not bytes: continuation bytes add nothing.
        if ((c & 0xC0) != 0x80) widest = std::max(widest, ++column);
    }
    // "ab\ncde" at size 10 has 2 lines, the widest of 3 characters, giving 16.5 by 24. Empty text
    // still counts as one line high.
    return {widest * ADVANCE_PER_SIZE * fontSize, lines * LINE_HEIGHT_PER_SIZE * fontSize};
}

const TextMeasure& TextMeasure::Current() {
    static const TextMeasure estimate;
    return current ? *current : estimate;
}

void TextMeasure::SetCurrent(const TextMeasure* measure) { current = measure; }

}  // namespace engine
