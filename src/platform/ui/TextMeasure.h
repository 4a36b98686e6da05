#pragma once
// How big a text comes out, for best-fit sizing. The default is an estimate
// for a typical sans font; the renderer installs its real glyph metrics.
#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class TextMeasure {
public:
    static constexpr float ADVANCE_PER_SIZE = 0.55f;      // average glyph advance / font size
    static constexpr float LINE_HEIGHT_PER_SIZE = 1.2f;   // line spacing / font size

    virtual ~TextMeasure() = default;
    // Width of the widest line and height of all lines, in the units of fontSize.
    virtual glm::vec2 Measure(std::string_view text, float fontSize) const;

    static const TextMeasure& Current();
    // Installs `measure` (kept alive by the caller); null restores the estimate.
    static void SetCurrent(const TextMeasure* measure);
};

}  // namespace engine
