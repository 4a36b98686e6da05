/*
 * Turns the UI's draw list into calls on the 2D drawer: quads become four-corner sprites or
 * triangle fans, and text runs become one call per line. Shapes are built around their own centre,
 * rotated, then moved into place, all in screen pixels with y up. From construction the object is
 * also the installed TextMeasure, so best-fit sizing uses the same font and line splitting as the
 * drawing here.
 */
#include "platform/ui/UiScreenLayer.h"

#include "platform/render/Font.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/UiSystem.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

// Steps per quarter circle: 6 steps give 7 points a corner, so 28 outline points and 84 vertices
// for each rounded quad.
constexpr int CORNER_SEGMENTS = 6;

glm::vec2 Rotate(glm::vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Returns at least one line, even for empty text, and a trailing newline adds an empty last line.
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

UiScreenLayer::UiScreenLayer(UiSystem& ui, const Font& font, RenderResources& resources)
    : _ui(ui), _font(font), _resources(resources) {
    TextMeasure::SetCurrent(this);
}

UiScreenLayer::~UiScreenLayer() {
    // Uninstalls only itself: if another measure has been installed since, that one must stay.
    if (&TextMeasure::Current() == this) TextMeasure::SetCurrent(nullptr);
}

// Counts lines and their height just as DrawText does, so a size that fits here also fits when
// drawn.
glm::vec2 UiScreenLayer::Measure(std::string_view text, float fontSize) const {
    const auto lines = Lines(text);
    float widest = 0.0f;
    for (std::string_view line : lines) widest = std::max(widest, _font.MeasureWidth(line, fontSize));
    return {widest, _font.LineHeight(fontSize) * static_cast<float>(lines.size())};
}

void UiScreenLayer::DrawScreen(Renderer2D& drawer, glm::vec2) {
    for (const UiDrawItem& item : _ui.drawList().items) {
        if (const auto* quad = std::get_if<UiQuad>(&item)) DrawQuad(drawer, *quad);
        else DrawText(drawer, std::get<UiTextRun>(item));
    }
    // Drawn after the list, so the labels lie over the rest of the UI.
    for (const UiTextRun& label : ImmediateGui::labels()) DrawText(drawer, label);
}

void UiScreenLayer::DrawQuad(Renderer2D& drawer, const UiQuad& quad) {
    const glm::vec4 color = quad.color.ToVec4();
    const glm::vec2 half = quad.size * 0.5f;
    const float radius = std::min(quad.cornerRadius, std::min(half.x, half.y));
    // A textured quad takes this path whatever its radius, as does a corner of half a pixel or
    // less.
    if (!quad.texture.empty() || radius <= 0.5f) {
        std::shared_ptr<Texture> texture = quad.texture.empty() ? nullptr : _resources.GetTexture(quad.texture);
        std::array<glm::vec2, 4> corners{glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                                         glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y)};
        for (glm::vec2& corner : corners) corner = quad.center + Rotate(corner, quad.rotation);
        drawer.DrawQuad2D(corners, color, texture.get(), {quad.uvMin.x, quad.uvMin.y, quad.uvMax.x, quad.uvMax.y});
        return;
    }
    // A rounded rectangle as a fan around its centre.
    std::vector<glm::vec2> outline;
    const glm::vec2 inner = half - glm::vec2(radius);
    // The order follows the angle below: corner 0 sweeps 0 to 90 degrees, so it must be the upper
    // right. For a 100 by 40 quad with radius 10, inner is (40, 10) and the first arc runs from
    // (50, 10) to (40, 20).
    const glm::vec2 centres[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            const float angle = (corner + static_cast<float>(i) / CORNER_SEGMENTS) * glm::half_pi<float>();
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    std::vector<ColorVertex> vertices;
    vertices.reserve(outline.size() * 3);
    const glm::vec3 middle(quad.center, 0.0f);
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = quad.center + Rotate(outline[i], quad.rotation);
        // The modulo joins the last point to the first, closing the fan.
        const glm::vec2 b = quad.center + Rotate(outline[(i + 1) % outline.size()], quad.rotation);
        vertices.push_back({middle, {0.5f, 0.5f}, color});
        vertices.push_back({glm::vec3(a, 0.0f), {0.5f, 0.5f}, color});
        vertices.push_back({glm::vec3(b, 0.0f), {0.5f, 0.5f}, color});
    }
    drawer.DrawTriangles2D(vertices);
}

void UiScreenLayer::DrawText(Renderer2D& drawer, const UiTextRun& run) {
    if (run.text.empty() || run.fontSize <= 0.0f) return;
    // Relies on TextAlign listing its values row by row, three to a row.
    const auto anchor = static_cast<int>(run.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const auto lines = Lines(run.text);
    const float lineHeight = _font.LineHeight(run.fontSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const glm::vec2 half = run.size * 0.5f;
    // Top of the text block, relative to the rectangle's centre (y up).
    const float top = row == 0 ? half.y : row == 1 ? blockHeight * 0.5f : -half.y + blockHeight;
    TextStyle style;
    style.outlineColor = run.outlineColor.ToVec4();
    style.outlineWidth = run.outlineWidth;
    style.shadowColor = run.shadowColor.ToVec4();
    style.shadowOffset = run.shadowOffset;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = _font.MeasureWidth(lines[i], run.fontSize);
        const float x = column == 0 ? -half.x : column == 1 ? -width * 0.5f : half.x - width;
        // The first baseline lies one ascent below the top of the block, and each further line one
        // line height lower.
        const float baseline = top - _font.Ascent(run.fontSize) - lineHeight * static_cast<float>(i);
        const glm::vec2 offset = Rotate({x, baseline}, run.rotation);
        const float c = std::cos(run.rotation), s = std::sin(run.rotation);
        // glm matrices are built from columns: the two rotated axes, then the position. The offset
        // was rotated too, so the whole block turns about the rectangle's centre rather than each
        // line about its own start.
        const glm::mat3 transform(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(run.center + offset, 1));
        drawer.DrawText2D(_font, lines[i], transform, run.fontSize, run.color.ToVec4(), style);
    }
}

}  // namespace engine
