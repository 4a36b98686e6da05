#pragma once

namespace engine {

// What a frame cost the GPU driver: draw calls issued and triangles sent.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
