/*
 * Collects 2D quads, triangles and text between Begin and End, then draws them in the order they
 * were added. Every draw call turns into vertices that pass through Append, which merges
 * neighbours with the same state into one batch. End uploads all vertices at once and issues one
 * GL draw per batch. Batches keep raw texture pointers, so textures and font atlases must live
 * until End.
 */
#include "platform/render/Renderer2D.h"

#include "platform/render/Font.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/TextureFactory.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Renderer2D::Renderer2D(const ShaderLibrary& shaders) : _shaders(shaders) {
    // Stands in wherever no texture is given, so plain shapes use the Sprite shader too and can
    // share a batch.
    _white = Texture::Upload(TextureFactory::Solid(glm::vec4(1.0f)), Texture::Wrap::Clamp, false);
}

void Renderer2D::Begin(glm::vec2 screenSize) {
    _screenSize = screenSize;
    _vertices.clear();
    _batches.clear();
    _stats = {};
}

void Renderer2D::Append(Kind kind, const Texture* texture, const ColorVertex* vertices, size_t count,
                        glm::vec4 outlineColor, float outlineWidth, float softness) {
    if (count == 0) return;
    if (!texture) texture = _white.get();
    // Only the last batch is considered, because joining an earlier one would change what covers
    // what: sprite, text, sprite stays three batches. Outline values matter only for text, as the
    // Sprite shader isn't given them.
    const bool joins = !_batches.empty() && _batches.back().kind == kind && _batches.back().texture == texture &&
                       (kind == Kind::Sprite ||
                        (_batches.back().outlineColor == outlineColor && _batches.back().outlineWidth == outlineWidth &&
                         _batches.back().softness == softness));
    if (!joins) {
        // The start index is taken before the vertices are inserted. Two quads followed by two
        // glyphs give batches (first 0, count 12) and (first 12, count 12).
        _batches.push_back({kind, texture, static_cast<int>(_vertices.size()), 0, outlineColor, outlineWidth, softness});
    }
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    _batches.back().count += static_cast<int>(count);
}

void Renderer2D::DrawQuad2D(glm::vec2 min, glm::vec2 size, glm::vec4 color, const Texture* texture,
                            glm::vec4 uvRect) {
    DrawQuad2D({min, min + glm::vec2(size.x, 0.0f), min + size, min + glm::vec2(0.0f, size.y)}, color, texture,
               uvRect);
}

void Renderer2D::DrawQuad2D(const std::array<glm::vec2, 4>& c, glm::vec4 color, const Texture* texture,
                            glm::vec4 uv) {
    // Corners run around the quad and take their uv in the same order, from (x, y) over (z, y) and
    // (z, w) to (x, w). The two triangles share the diagonal from v0 to v2.
    const ColorVertex v0{{c[0], 0.0f}, {uv.x, uv.y}, color};
    const ColorVertex v1{{c[1], 0.0f}, {uv.z, uv.y}, color};
    const ColorVertex v2{{c[2], 0.0f}, {uv.z, uv.w}, color};
    const ColorVertex v3{{c[3], 0.0f}, {uv.x, uv.w}, color};
    const ColorVertex quad[6] = {v0, v1, v2, v0, v2, v3};
    Append(Kind::Sprite, texture, quad, 6, glm::vec4(0.0f), 0.0f, 0.0f);
}

void Renderer2D::DrawTriangles2D(const std::vector<ColorVertex>& vertices, const Texture* texture) {
    Append(Kind::Sprite, texture, vertices.data(), vertices.size(), glm::vec4(0.0f), 0.0f, 0.0f);
}

// Walks the text with a pen in untransformed text space and puts each glyph corner through the
// transform. Nothing is drawn here, so the shadow and the text can share this layout.
void Renderer2D::LayoutText(const Font& font, std::string_view text, const glm::mat3& transform, float pixelSize,
                            glm::vec4 color, std::vector<ColorVertex>& out) const {
    const float scale = pixelSize / font.bakeSize();
    glm::vec2 pen(0.0f);
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = Font::NextCodepoint(text, i);
        if (c == '\n') {
            // Lines go down by lowering y, so the text space has y pointing up. Clearing previous
            // stops kerning across the line break.
            pen = glm::vec2(0.0f, pen.y - font.LineHeight(pixelSize));
            previous = 0;
            continue;
        }
        if (previous) pen.x += font.Kerning(previous, c) * scale;
        previous = c;
        const Font::Glyph& g = font.Find(c);
        // Glyphs without a size, such as a space, add no vertices but still move the pen.
        if (g.size.x > 0.0f) {
            const glm::vec2 lo = pen + g.offset * scale;
            const glm::vec2 hi = lo + g.size * scale;
            auto at = [&](glm::vec2 p) { return glm::vec3(glm::vec2(transform * glm::vec3(p, 1.0f)), 0.0f); };
            const ColorVertex v0{at(lo), g.uvMin, color};
            const ColorVertex v1{at({hi.x, lo.y}), {g.uvMax.x, g.uvMin.y}, color};
            const ColorVertex v2{at(hi), g.uvMax, color};
            const ColorVertex v3{at({lo.x, hi.y}), {g.uvMin.x, g.uvMax.y}, color};
            out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
        }
        pen.x += g.advance * scale;
    }
}

void Renderer2D::DrawText2D(const Font& font, std::string_view text, glm::vec2 origin, float pixelSize,
                            glm::vec4 color, const TextStyle& style) {
    glm::mat3 move(1.0f);
    move[2] = glm::vec3(origin, 1.0f);
    DrawText2D(font, text, move, pixelSize, color, style);
}

void Renderer2D::DrawText2D(const Font& font, std::string_view text, const glm::mat3& transform, float pixelSize,
                            glm::vec4 color, const TextStyle& style) {
    // Outline and shadow widths are screen pixels; the field stores atlas-pixel distances.
    const float atlasPixels = font.bakeSize() / pixelSize;
    // Converts the width from screen pixels to field distance. With a bake size of 64 and text at
    // 32, one screen pixel is 2 atlas pixels; at 0.05 distance per pixel a width of 3 becomes 0.3,
    // and a width of 10 would be 1.0 but is capped at 0.45.
    const float outline = std::min(style.outlineWidth * atlasPixels * font.distancePerPixel(), 0.45f);
    std::vector<ColorVertex> glyphs;
    if (style.shadowOffset != glm::vec2(0.0f) && style.shadowColor.a > 0.0f) {
        glm::mat3 shifted = transform;
        // The offset is added to the translation column, so the shadow falls in the same screen
        // direction however the text is rotated or scaled.
        shifted[2] += glm::vec3(style.shadowOffset, 0.0f);
        LayoutText(font, text, shifted, pixelSize, style.shadowColor, glyphs);
        // Appended before the text so that it lies beneath. It keeps the outline width, with the
        // shadow colour as outline colour, so the shadow is as wide as the outlined letters.
        Append(Kind::Text, &font.atlas(), glyphs.data(), glyphs.size(), style.shadowColor, outline,
               style.shadowSoftness);
        glyphs.clear();
    }
    LayoutText(font, text, transform, pixelSize, color, glyphs);
    Append(Kind::Text, &font.atlas(), glyphs.data(), glyphs.size(), style.outlineColor, outline, 0.0f);
}

void Renderer2D::End() {
    if (_batches.empty()) return;
    _stream.Upload(_vertices);
    // With the depth test off, the order of the batches alone decides what is on top. Culling is
    // off so that mirrored or rotated shapes show whichever way they wind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque picture keeps it opaque: source 0.5
    // on 1.0 gives 0.5 + 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : _batches) {
        const ShaderProgram& program = _shaders.Get(batch.kind == Kind::Text ? "Text" : "Sprite");
        program.Use();
        program.Set("uScreenSize", _screenSize);
        program.Set("uMainTex", 0);
        if (batch.kind == Kind::Text) {
            program.Set("uOutlineColor", batch.outlineColor);
            program.Set("uOutlineWidth", batch.outlineWidth);
            program.Set("uSoftness", batch.softness);
        }
        batch.texture->Bind(0);
        _stream.Draw(batch.first, batch.count);
        ++_stats.drawCalls;
        _stats.triangles += batch.count / 3;
    }
    // Blending goes off and the depth test back on, so later 3D drawing doesn't inherit the UI's
    // settings for them.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    _batches.clear();
    _vertices.clear();
}

}  // namespace engine
