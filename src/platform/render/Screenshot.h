#pragma once
// Reads back the bound framebuffer (GL rows run bottom-up; images top-down) and saves PNGs.
#include "platform/render/TextureData.h"

#include <string>

namespace engine {

class Screenshot {
public:
    static TextureData ReadPixels(int width, int height);
    // false with `error` when the file cannot be written.
    static bool Save(const TextureData& image, const std::string& path, std::string& error);
};

}  // namespace engine
