#pragma once
// Draws the UI's draw list (and this frame's overlay labels) over the 3D
// picture with the renderer's 2D drawer and its font; also lends the UI the
// font's real text metrics.
#include "platform/render/ScreenLayer.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class Font;
class RenderResources;
class UiSystem;

class UiScreenLayer final : public ScreenLayer, public TextMeasure {
public:
    UiScreenLayer(UiSystem& ui, const Font& font, RenderResources& resources);
    ~UiScreenLayer() override;

    int order() const override { return 10; }
    void DrawScreen(Renderer2D& drawer, glm::vec2 screenSize) override;
    glm::vec2 Measure(std::string_view text, float fontSize) const override;

private:
    void DrawQuad(Renderer2D& drawer, const UiQuad& quad);
    void DrawText(Renderer2D& drawer, const UiTextRun& run);

    UiSystem& _ui;
    const Font& _font;
    RenderResources& _resources;
};

}  // namespace engine
