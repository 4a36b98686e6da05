#pragma once
// A vertex buffer refilled each frame with ColorVertex triangles (no index buffer).
#include "platform/render/ColorVertex.h"

#include <vector>

namespace engine {

class StreamBuffer {
public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void Upload(const std::vector<ColorVertex>& vertices);
    // Draws vertices [first, first + count) of the last upload as triangles.
    void Draw(int first, int count) const;

private:
    unsigned _vao = 0, _vbo = 0;
    size_t _capacity = 0;
};

}  // namespace engine
