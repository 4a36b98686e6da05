#pragma once
// A text label. Unlike an Image it lets the pointer through unless
// catchesPointer is set, so captions never block the game or their button.
// With bestFit the size shrinks from maxSize towards minSize until the text
// fits its rectangle (by the current TextMeasure). Padding keeps the text
// that far inside each edge of its rectangle, so a label on a pill never
// touches the pill's rim however long it grows.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlign.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Text final : public Graphic {
public:
    Text() { catchesPointer = false; }

    std::string text;
    std::string font;              // the renderer's font name; empty is the default font
    float fontSize = 40.0f;        // canvas units
    TextAlign alignment = TextAlign::UpperLeft;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;     // canvas units; 0 draws no outline
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};  // canvas units; (0, 0) draws no shadow
    glm::vec2 padding{0.0f};       // canvas units, per side
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;

    static void Reflect(Reflector<Text>& r);

    // The size the label is drawn at inside a rectangle of `box` canvas units.
    float FittedSize(glm::vec2 box) const;
    // The part of a rectangle of `box` canvas units the text may cover.
    glm::vec2 TextArea(glm::vec2 box) const { return glm::max(box - 2.0f * padding, glm::vec2(0.0f)); }
};

}  // namespace engine
