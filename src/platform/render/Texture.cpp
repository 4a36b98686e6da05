/*
 * Creates GL textures from pixels in memory and ties each GL name to a shared object that deletes
 * it when the last owner lets go. Both upload paths fill level 0 first and then set wrapping and
 * filtering, leaving the new texture bound on whichever unit was active. Creation, binding and
 * destruction all need the GL context current.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

std::shared_ptr<Texture> Texture::Upload(const TextureData& data, Wrap wrap, bool mipmaps) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = data.width;
    texture->_height = data.height;
    glGenTextures(1, &texture->_texture);
    glBindTexture(GL_TEXTURE_2D, texture->_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's first row is the bottom one: texture v = 0 is the image's last row, as uvs expect.
    std::vector<uint8_t> flipped(data.pixels.size());
    const size_t row = static_cast<size_t>(data.width) * 4;
    for (int y = 0; y < data.height; ++y) {
        std::copy_n(&data.pixels[static_cast<size_t>(y) * row], row,
                    &flipped[static_cast<size_t>(data.height - 1 - y) * row]);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.width, data.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The mipmap filter needs a full chain of levels, so it is chosen only when the chain is
    // generated below.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

// Rows go up in the order given, unlike in Upload, so the first row of bytes lands at v = 0.
std::shared_ptr<Texture> Texture::UploadRed(int width, int height, const unsigned char* bytes) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    glGenTextures(1, &texture->_texture);
    glBindTexture(GL_TEXTURE_2D, texture->_texture);
    // Rows are packed tightly: at width 5, GL's default alignment of 4 would step 8 bytes a row
    // and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

Texture::~Texture() {
    if (_texture) glDeleteTextures(1, &_texture);
}

// Leaves the given unit active, so later texture calls act on that unit.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace engine
