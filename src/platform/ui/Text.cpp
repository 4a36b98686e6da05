/*
 * Registers the label's fields for reflection and works out the size a best-fit label is drawn at,
 * by trying sizes against the current TextMeasure.
 */
#include "platform/ui/Text.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/TextMeasure.h"

namespace engine {

void Text::Reflect(Reflector<Text>& r) {
    r.Inherit<Graphic>();
    r.Field("text", &Text::text);
    r.Field("font", &Text::font);
    r.Field("fontSize", &Text::fontSize, {.unit = "canvas units"});
    r.Field("alignment", &Text::alignment);
    r.Field("outlineColor", &Text::outlineColor);
    r.Field("outlineWidth", &Text::outlineWidth, {.unit = "canvas units"});
    r.Field("shadowColor", &Text::shadowColor);
    r.Field("shadowOffset", &Text::shadowOffset, {.unit = "canvas units"});
    r.Field("padding", &Text::padding, {.unit = "canvas units"});
    r.Field("bestFit", &Text::bestFit);
    r.Field("minSize", &Text::minSize);
    r.Field("maxSize", &Text::maxSize);
}
REGISTER_COMPONENT(Text);

float Text::FittedSize(glm::vec2 box) const {
    if (!bestFit) return fontSize;
    const TextMeasure& measure = TextMeasure::Current();
    box = TextArea(box);
    float size = maxSize;
    // Steps down one unit at a time and stops at the first size that fits: 40, 39, 38 and so on.
    // minSize itself is not measured, so text too long even for it still gets minSize.
    while (size > minSize) {
        const glm::vec2 needed = measure.Measure(text, size);
        if (needed.x <= box.x && needed.y <= box.y) break;
        size -= 1.0f;
    }
    // Whole steps can overshoot: from 12.5 with minSize 10 the loop ends at 9.5, and 10 is
    // returned.
    return size < minSize ? minSize : size;
}

}  // namespace engine
