#pragma once
// Something drawn in screen space over the 3D picture (the UI canvases, the overlay).
// Register it with RenderSystem::AddScreenLayer; layers draw in ascending `order`.
#include <glm/vec2.hpp>

namespace engine {

class Renderer2D;

class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int order() const { return 0; }
    // `screenSize` is the picture in pixels; the origin is its bottom left.
    virtual void DrawScreen(Renderer2D& ui, glm::vec2 screenSize) = 0;
};

}  // namespace engine
