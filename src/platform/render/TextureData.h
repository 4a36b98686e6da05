#pragma once
// An RGBA8 image on the CPU, rows from the top down (as PNG files store them).
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TextureData {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // width * height * 4

    TextureData() = default;
    TextureData(int w, int h, glm::vec4 fill = glm::vec4(0.0f));
    void SetPixel(int x, int y, glm::vec4 color);
    glm::vec4 GetPixel(int x, int y) const;

    static std::optional<TextureData> LoadPng(const std::string& path, std::string& error);
    // Writes the file whole or not at all: on a failed write (a full disk, a
    // missing folder) the partial file is removed and `error` says why.
    bool SavePng(const std::string& path, std::string& error) const;
};

}  // namespace engine
