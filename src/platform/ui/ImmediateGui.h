#pragma once
// Labels drawn for one frame only, from code, without scene objects: the
// frame-time overlay. Rectangles are screen pixels from the top left (x
// right, y down), the way overlay layouts are written; the labels come out
// as draw-list text runs in bottom-left pixels, drawn above every canvas.
#include "platform/math/Color.h"
#include "platform/ui/TextAlign.h"
#include "platform/ui/UiDrawList.h"

#include <string>
#include <vector>

namespace engine {

struct GuiStyle {
    float fontSize = 14.0f;  // pixels
    Color textColor = Color::Black();
    TextAlign alignment = TextAlign::UpperLeft;
};

class ImmediateGui {
public:
    static void Label(float x, float y, float width, float height, std::string text, const GuiStyle& style);
    // The labels made this frame; earlier frames' are dropped.
    static const std::vector<UiTextRun>& labels();

private:
    static void DropIfStale();
};

}  // namespace engine
