#pragma once
// Procedural primitives, centred on the origin, smooth normals (call FlatShaded() for the
// low-poly look). Sizes follow the usual engine primitives: a unit cube, a sphere of
// diameter 1, a capsule and cylinder 2 high and 1 wide, a 10 x 10 plane facing +y.
#include "platform/render/MeshData.h"

#include <optional>
#include <string>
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
    // An open tube along y, startRadius at -height/2 narrowing (or widening) to endRadius
    // at +height/2, in `rings` bands; v runs 0 to 1 along it (the water stream).
    static MeshData Tube(float startRadius, float endRadius, float height, int segments, int rings);
    static constexpr std::string_view CAPSULE_PREFIX = "Capsule:";
    static constexpr float STREAM_END_RADIUS = 0.3f;   // "WaterStream" narrows to this from 0.5 at y = -1

    // "Cube", "Plane", "Sphere", "Capsule", "Cylinder", "Cone", "RoundedBox", "WaterStream"
    // at default sizes, with fewer segments than the defaults above: the game's low-poly
    // look. "Capsule:L" is a capsule 1 across and L (1 to 100) long.
    static std::optional<MeshData> Primitive(std::string_view name);
    // The "Capsule:L" name for a capsule `length` times as long as it is wide, rounded to
    // hundredths so similar limbs share one mesh.
    static std::string CapsuleName(float length);
};

}  // namespace engine
