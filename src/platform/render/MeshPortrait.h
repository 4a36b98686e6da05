#pragma once
// A picture of a mesh for the user interface, drawn on the CPU: the mesh
// turned a little to the right and seen slightly from above, flat shaded,
// fitted into a square with a thin dark rim on a transparent ground. No GL
// needed, so shop pictures exist before the first frame and in tests.
#include "platform/render/MeshData.h"
#include "platform/render/TextureData.h"

namespace engine {

class MeshPortrait {
public:
    static constexpr float YAW_DEGREES = 30.0f;
    static constexpr float PITCH_DEGREES = 20.0f;

    static TextureData Draw(const MeshData& mesh, int size = 128);
};

}  // namespace engine
