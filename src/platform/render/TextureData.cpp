/*
 * Converts between float colours and packed RGBA bytes, and moves whole images to and from PNG
 * files. Pixel access computes an offset from width and does no bounds check, so callers keep x
 * and y inside the image. File errors come back as text in `error`, which is left alone on
 * success.
 */
#include "platform/render/TextureData.h"

#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

TextureData::TextureData(int w, int h, glm::vec4 fill) : width(w), height(h), pixels(static_cast<size_t>(w * h * 4)) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
    }
}

void TextureData::SetPixel(int x, int y, glm::vec4 color) {
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 128.0 and is stored as 128, while
    // 1.0 becomes 255.5 and is stored as 255.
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
    // The final 4 makes stb expand any image to RGBA; `channels` receives the file's own count.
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

namespace {
struct PngWriter {
    int fd;
    int error = 0;   // the first write's errno, 0 while all went well
};

// Callback for stb's encoder. It loops because write may take only part of the data: of 1000
// bytes, 400 may go first and 600 next. An interrupted write is retried, and after an error the
// rest is skipped.
void WritePngBytes(void* context, void* data, int size) {
    auto* writer = static_cast<PngWriter*>(context);
    const char* bytes = static_cast<const char*>(data);
    size_t left = static_cast<size_t>(size);
    while (writer->error == 0 && left > 0) {
        const ssize_t n = ::write(writer->fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO stands in and ends the loop.
        if (n <= 0) writer->error = n < 0 ? errno : EIO;
        else bytes += n, left -= static_cast<size_t>(n);
    }
}
}  // namespace

bool TextureData::SavePng(const std::string& path, std::string& error) const {
    PngWriter writer{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (writer.fd < 0) {
        error = fmt::format("cannot write the screenshot {}: {}", path, std::strerror(errno));
        return false;
    }
    struct stat info {};
    // A device or pipe is turned down here, before the failure path below could unlink it.
    if (fstat(writer.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(writer.fd);
        error = fmt::format("cannot write the screenshot {}: not a regular file", path);
        return false;
    }
    const bool encoded = stbi_write_png_to_func(WritePngBytes, &writer, width, height, 4, pixels.data(), width * 4) != 0;
    // A full disk may only show at close, when the last blocks are written out.
    if (::close(writer.fd) != 0 && writer.error == 0) writer.error = errno;
    // The encoder's result says nothing about the callback's writes, so both must have succeeded.
    if (encoded && writer.error == 0) return true;
    ::unlink(path.c_str());
    error = fmt::format("cannot write the screenshot {}: {}", path,
                        writer.error ? std::strerror(writer.error) : "the picture could not be encoded");
    return false;
}

}  // namespace engine
