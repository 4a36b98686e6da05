#include "platform/render/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

TextureData Screenshot::ReadPixels(int width, int height) {
    TextureData image;
    image.width = width;
    image.height = height;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - y) * row], row, &image.pixels[static_cast<size_t>(y) * row]);
    }
    // A screenshot is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool Screenshot::Save(const TextureData& image, const std::string& path, std::string& error) {
    // The folder must exist: a mistyped path is reported, not made.
    return image.SavePng(path, error);
}

}  // namespace engine
