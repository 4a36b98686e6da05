#pragma once
// Procedural primitives, centred on the origin, smooth normals (call FlatShaded() for the
// low-poly look). Sizes follow the usual engine primitives: a unit cube, a sphere of
// diameter 1, a capsule and cylinder 2 high and 1 wide, a 10 x 10 plane facing +y.
#include "platform/render/MeshData.h"

#include <optional>
#include <string_view>

namespace engine {

class MeshFactory {
public:
    static MeshData Box(glm::vec3 size = glm::vec3(1.0f));
    static MeshData Plane(float width = 10.0f, float depth = 10.0f, int segments = 1);
    static MeshData Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
    static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 12);
    static MeshData Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    static MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
    static MeshData RoundedBox(glm::vec3 size = glm::vec3(1.0f), float radius = 0.15f, int segments = 3);
    // "Cube", "Plane", "Sphere", "Capsule", "Cylinder", "Cone", "RoundedBox" at default sizes,
    // with fewer segments than the defaults above: the game's low-poly look.
    static std::optional<MeshData> Primitive(std::string_view name);
};

}  // namespace engine
