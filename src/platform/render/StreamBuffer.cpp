/*
 * Keeps vertices in one GL buffer that grows on demand, with a vertex array recording their layout
 * once, so a frame needs just an Upload and then Draw calls over ranges of it.
 */
#include "platform/render/StreamBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

StreamBuffer::StreamBuffer() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    // Location 1 has no array enabled, so a shader reading it gets this constant for every vertex.
    glVertexAttrib3f(1, 0.0f, 0.0f, 1.0f);
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void StreamBuffer::Upload(const std::vector<ColorVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const size_t bytes = vertices.size() * sizeof(ColorVertex);
    if (bytes > _capacity) {
        // Growing at least twofold keeps reallocations rare: from 1000 bytes, a need for 1200
        // allocates 2000, and a need for 5000 allocates 5000.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void StreamBuffer::Draw(int first, int count) const {
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace engine
