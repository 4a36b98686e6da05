/*
 * Bakes a fixed set of characters from a TrueType file into one distance-field atlas and answers
 * layout questions from the result. Load() does all the baking and the upload; afterwards the
 * glyph table and metrics stay as they were baked, at bake size. Measuring walks the UTF-8 text
 * one code point at a time, adds kerning and advances in bake-size units and scales the sum once
 * at the end. Kerning still reads the font file's bytes, so they are kept for the font's whole
 * life.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

struct Font::FontInfo {
    stbtt_fontinfo info;
};

namespace {
constexpr int ATLAS_SIZE = 1024;
constexpr int PADDING = 6;                 // distance-field reach around each glyph, atlas pixels
constexpr unsigned char ON_EDGE = 128;
// The stored value falls by 128 / 6, about 21.3, per pixel outwards, so it reaches 0 just at the
// padding's edge.
constexpr float PIXEL_DISTANCE_SCALE = static_cast<float>(ON_EDGE) / PADDING;

std::vector<uint32_t> CharacterSet() {
    std::vector<uint32_t> set;
    for (uint32_t c = 32; c < 127; ++c) set.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) set.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2605u, 0xD7u}) {
        set.push_back(c);
    }
    return set;
}
}  // namespace

// Defined here because destroying the unique_ptr needs the complete FontInfo, which the header
// only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error, float bakeSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot open the font file", path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes instead of copying them, so _ttf must not be
    // changed or freed while _info is in use.
    font->_ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->_info = std::make_unique<FontInfo>();
    stbtt_fontinfo& info = font->_info->info;
    if (font->_ttf.empty() ||
        !stbtt_InitFont(&info, font->_ttf.data(), stbtt_GetFontOffsetForIndex(font->_ttf.data(), 0))) {
        error = fmt::format("{}: not a TrueType font", path);
        return nullptr;
    }
    font->_bakeSize = bakeSize;
    font->_scale = stbtt_ScaleForMappingEmToPixels(&info, bakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->_ascent = static_cast<float>(ascent) * font->_scale;
    font->_descent = static_cast<float>(descent) * font->_scale;
    font->_lineHeight = static_cast<float>(ascent - descent + gap) * font->_scale;
    // The atlas bytes are read as 0..1 in a shader, hence the division by 255: one pixel is about
    // 0.084.
    font->_distancePerPixel = PIXEL_DISTANCE_SCALE / 255.0f;

    std::vector<unsigned char> atlas(static_cast<size_t>(ATLAS_SIZE * ATLAS_SIZE), 0);
    int penX = 1, penY = 1, rowHeight = 0;
    for (uint32_t codepoint : CharacterSet()) {
        const int glyphIndex = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        // Characters the font lacks are left out and fall back to '?'. The '?' itself is kept even
        // as the font's missing-glyph shape, because Find() relies on that entry.
        if (glyphIndex == 0 && codepoint != '?') continue;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyphIndex, &advance, &bearing);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&info, font->_scale, glyphIndex, PADDING, ON_EDGE,
                                               PIXEL_DISTANCE_SCALE, &w, &h, &xoff, &yoff);
        Glyph glyph{};
        glyph.advance = static_cast<float>(advance) * font->_scale;
        if (sdf) {
            // Glyphs are packed in rows: when one does not fit in width, a new row starts below
            // the tallest glyph so far, with a pixel between neighbours.
            if (penX + w + 1 > ATLAS_SIZE) {
                penX = 1;
                penY += rowHeight + 1;
                rowHeight = 0;
            }
            // A full atlas ends the baking without an error; the characters not yet reached are
            // drawn as '?'.
            if (penY + h + 1 > ATLAS_SIZE) {
                stbtt_FreeSDF(sdf, nullptr);
                break;
            }
            for (int y = 0; y < h; ++y) {
                // Atlas rows are stored bottom-up, like every GL texture here.
                std::copy_n(&sdf[y * w], w, &atlas[static_cast<size_t>((ATLAS_SIZE - 1 - (penY + y)) * ATLAS_SIZE + penX)]);
            }
            stbtt_FreeSDF(sdf, nullptr);
            const float inv = 1.0f / ATLAS_SIZE;
            // The v axis is flipped to match the rows: with penY = 1 and h = 40 the glyph fills
            // rows 983 to 1022, so v runs from 983/1024 to 1023/1024.
            glyph.uvMin = glm::vec2(static_cast<float>(penX), static_cast<float>(ATLAS_SIZE - (penY + h))) * inv;
            glyph.uvMax = glm::vec2(static_cast<float>(penX + w), static_cast<float>(ATLAS_SIZE - penY)) * inv;
            glyph.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
            // stb's yoff is the top row below the baseline (y down); ours is the bottom, y up.
            glyph.offset = glm::vec2(static_cast<float>(xoff), static_cast<float>(-(yoff + h)));
            penX += w + 1;
            rowHeight = std::max(rowHeight, h);
        }
        // A glyph without a bitmap, such as the space, is stored too: its quad is empty but its
        // advance still moves the pen.
        font->_glyphs[codepoint] = glyph;
    }
    font->_atlas = Texture::UploadRed(ATLAS_SIZE, ATLAS_SIZE, atlas.data());
    font->_atlas->name = path;
    return font;
}

const Font::Glyph& Font::Find(uint32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    if (it == _glyphs.end()) it = _glyphs.find('?');
    return it->second;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_info->info, static_cast<int>(left),
                                                            static_cast<int>(right))) * _scale;
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize) const {
    float width = 0.0f, line = 0.0f;
    uint32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t c = NextCodepoint(utf8, i);
        if (c == '\n') {
            width = std::max(width, line);
            line = 0.0f;
            // Zero means no left neighbour, so no kerning is applied across a line break.
            previous = 0;
            continue;
        }
        if (previous) line += Kerning(previous, c);
        line += Find(c).advance;
        previous = c;
    }
    return std::max(width, line) * pixelSize / _bakeSize;
}

uint32_t Font::NextCodepoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    uint32_t c = lead & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts at it and a good character
        // after a broken one survives.
        if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3Fu);
    }
    return c;
}

}  // namespace engine
