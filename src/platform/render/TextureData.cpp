#include "platform/render/TextureData.h"

#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fmt/format.h>

#include <cmath>

namespace engine {

TextureData::TextureData(int w, int h, glm::vec4 fill) : width(w), height(h), pixels(static_cast<size_t>(w * h * 4)) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
    }
}

void TextureData::SetPixel(int x, int y, glm::vec4 color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(c[k]);
}

glm::vec4 TextureData::GetPixel(int x, int y) const {
    const uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

std::optional<TextureData> TextureData::LoadPng(const std::string& path, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = fmt::format("{}: cannot read the image ({})", path, stbi_failure_reason());
        return std::nullopt;
    }
    TextureData texture;
    texture.width = w;
    texture.height = h;
    texture.pixels.assign(data, data + static_cast<size_t>(w * h * 4));
    stbi_image_free(data);
    return texture;
}

bool TextureData::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace engine
