#pragma once
// Screen-space drawing for the user interface: coloured or textured quads and text, in
// pixels with the origin at the bottom left. Consecutive quads with the same texture
// go out in one draw call. Call Begin, draw in back-to-front order, then End.
#include "platform/render/ColorVertex.h"
#include "platform/render/DrawStats.h"
#include "platform/render/StreamBuffer.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture.h"

#include <glm/mat3x3.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class ShaderLibrary;

class Renderer2D {
public:
    explicit Renderer2D(const ShaderLibrary& shaders);

    void Begin(glm::vec2 screenSize);
    // An axis-aligned rectangle from `min` (bottom left) with `size`.
    void DrawQuad2D(glm::vec2 min, glm::vec2 size, glm::vec4 color, const Texture* texture = nullptr,
                    glm::vec4 uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
    // Any quad: corners bottom-left, bottom-right, top-right, top-left (rotated UI images).
    void DrawQuad2D(const std::array<glm::vec2, 4>& corners, glm::vec4 color, const Texture* texture = nullptr,
                    glm::vec4 uvRect = {0.0f, 0.0f, 1.0f, 1.0f});
    // Raw triangles in pixels (screen-space trails, custom shapes).
    void DrawTriangles2D(const std::vector<ColorVertex>& vertices, const Texture* texture = nullptr);
    // Text with its baseline starting at `origin`; lines break at '\n'.
    void DrawText2D(const Font& font, std::string_view text, glm::vec2 origin, float pixelSize, glm::vec4 color,
                    const TextStyle& style = {});
    // Text laid out at the origin and then moved by `transform` (pixels to pixels).
    void DrawText2D(const Font& font, std::string_view text, const glm::mat3& transform, float pixelSize,
                    glm::vec4 color, const TextStyle& style = {});
    void End();
    DrawStats& stats() { return _stats; }

private:
    enum class Kind { Sprite, Text };
    struct Batch {
        Kind kind;
        const Texture* texture;
        int first, count;
        glm::vec4 outlineColor;
        float outlineWidth;
        float softness;
    };
    void Append(Kind kind, const Texture* texture, const ColorVertex* vertices, size_t count, glm::vec4 outlineColor,
                float outlineWidth, float softness);
    void LayoutText(const Font& font, std::string_view text, const glm::mat3& transform, float pixelSize,
                    glm::vec4 color, std::vector<ColorVertex>& out) const;

    const ShaderLibrary& _shaders;
    glm::vec2 _screenSize{1.0f};
    std::vector<ColorVertex> _vertices;
    std::vector<Batch> _batches;
    StreamBuffer _stream;
    std::shared_ptr<Texture> _white;
    DrawStats _stats;
};

}  // namespace engine
