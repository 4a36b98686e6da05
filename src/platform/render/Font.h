#pragma once
// A TrueType font baked once into a signed-distance-field atlas, so one atlas draws crisp
// text at any size and with outlines. Pixel sizes are the font's em height in pixels.
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Glyph {
        glm::vec2 uvMin, uvMax;   // in the atlas
        glm::vec2 offset;         // bottom-left of the quad from the pen, y up, at bake size
        glm::vec2 size;           // quad size at bake size
        float advance;            // at bake size
    };

    // nullptr and `error` when the file is missing or not a font. Needs a GL context.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error, float bakeSize = 40.0f);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph for a code point, or '?' when the atlas lacks it.
    const Glyph& Find(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;   // at bake size
    float MeasureWidth(std::string_view utf8, float pixelSize) const;
    float Ascent(float pixelSize) const { return _ascent * pixelSize / _bakeSize; }
    float Descent(float pixelSize) const { return _descent * pixelSize / _bakeSize; }   // negative
    float LineHeight(float pixelSize) const { return _lineHeight * pixelSize / _bakeSize; }
    float bakeSize() const { return _bakeSize; }
    // One atlas pixel of distance, as a change of the stored 0..1 field value.
    float distancePerPixel() const { return _distancePerPixel; }
    const Texture& atlas() const { return *_atlas; }

    // Reads one code point at `index` and moves past it; U+FFFD for a broken sequence.
    static uint32_t NextCodepoint(std::string_view utf8, size_t& index);

private:
    Font() = default;
    struct FontInfo;
    std::unique_ptr<FontInfo> _info;
    std::vector<unsigned char> _ttf;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    float _bakeSize = 40.0f, _scale = 1.0f;
    float _ascent = 0.0f, _descent = 0.0f, _lineHeight = 0.0f;
    float _distancePerPixel = 0.0f;
};

}  // namespace engine
