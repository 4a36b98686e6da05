#pragma once
// A GL texture made from TextureData: mipmapped, linear filtering, repeating or clamped.
#include "platform/render/TextureData.h"

#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    static std::shared_ptr<Texture> Upload(const TextureData& data, Wrap wrap = Wrap::Repeat, bool mipmaps = true);
    // Single-channel texture (font atlases): `bytes` holds width * height values.
    static std::shared_ptr<Texture> UploadRed(int width, int height, const unsigned char* bytes);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Bind(int unit) const;
    int width() const { return _width; }
    int height() const { return _height; }
    unsigned id() const { return _texture; }
    // A name for logs and the inspector ("checker", "assets/textures/x.png").
    std::string name;

private:
    Texture() = default;
    unsigned _texture = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine
