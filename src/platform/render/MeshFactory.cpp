/*
 * Generates primitive meshes centred on the origin, with y as the axis of the round ones. The
 * public shapes are assembled from a few helpers for quads, discs, side walls and stretched
 * spheres, and these leave the winding to MeshData::AddTriangle by passing an outward direction.
 * Segment counts are raised to a workable minimum before they are used as divisors. Primitive maps
 * a name to a shape with fixed proportions, and CapsuleName writes the one parameterised kind of
 * name that Primitive reads back.
 */
#include "platform/render/MeshFactory.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = glm::pi<float>();

// A quad whose corners run counter-clockwise in (u, v); winding is fixed to face `normal`.
void AddQuad(MeshData& mesh, const std::array<glm::vec3, 4>& corners, glm::vec3 normal,
             const std::array<glm::vec2, 4>& uv) {
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must go round
    // the quad in order.
    uint32_t i[4];
    for (int k = 0; k < 4; ++k) i[k] = mesh.AddVertex(corners[k], normal, uv[k]);
    mesh.AddTriangle(i[0], i[1], i[2], normal);
    mesh.AddTriangle(i[0], i[2], i[3], normal);
}

// A latitude-longitude sphere whose upper half is raised and lower half lowered by
// `stretch`, which makes a capsule; the equator ring is doubled so the halves can part.
MeshData StretchedSphere(float radius, float stretch, int segments, int rings) {
    MeshData mesh;
    segments = std::max(segments, 3);
    // Rounds odd counts up, 5 to 6, so that latitude rings / 2 falls exactly on the equator, where
    // the halves part. The minimum of 2 also keeps the two pole bands distinct.
    rings = std::max(rings + rings % 2, 2);
    const float totalHeight = 2.0f * radius + 2.0f * stretch;
    std::vector<std::vector<uint32_t>> ringIndices;
    for (int r = 0; r <= rings + (stretch > 0.0f ? 1 : 0); ++r) {
        const bool lowerHalf = stretch > 0.0f ? r > rings / 2 : false;
        // With rings = 8 and a stretch, r = 4 and r = 5 both give latitude 4, the first raised and
        // the second lowered; the band between them is the straight wall of the capsule.
        const int latitude = stretch > 0.0f && r > rings / 2 ? r - 1 : r;
        const float phi = PI * static_cast<float>(latitude) / static_cast<float>(rings);
        const float offset = stretch > 0.0f ? (lowerHalf ? -stretch : stretch) : 0.0f;
        std::vector<uint32_t> ring;
        // One vertex more than there are segments: the last lies where the first does but has u =
        // 1, so the texture doesn't run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            const glm::vec3 p = n * radius + glm::vec3(0.0f, offset, 0.0f);
            const glm::vec2 uv(static_cast<float>(s) / static_cast<float>(segments),
                               (p.y + totalHeight * 0.5f) / totalHeight);
            ring.push_back(mesh.AddVertex(p, n, uv));
        }
        ringIndices.push_back(std::move(ring));
    }
    for (size_t r = 0; r + 1 < ringIndices.size(); ++r) {
        const auto& upper = ringIndices[r];
        const auto& lower = ringIndices[r + 1];
        for (int s = 0; s < segments; ++s) {
            // The sum of the normals at two opposite corners points away from the surface, also on
            // the straight wall, where both are horizontal.
            const glm::vec3 outward = mesh.normals[upper[s]] + mesh.normals[lower[s + 1]];
            // At a pole the whole ring sits on one point, so one triangle of each quad would have
            // no area and is left out.
            const bool northPole = r == 0;
            const bool southPole = r + 2 == ringIndices.size();
            if (!northPole) mesh.AddTriangle(upper[s], upper[s + 1], lower[s + 1], outward);
            if (!southPole) mesh.AddTriangle(upper[s], lower[s + 1], lower[s], outward);
        }
    }
    return mesh;
}

// A disc of `segments` triangles at height y facing +y or -y.
void AddDisc(MeshData& mesh, float radius, float y, int segments, bool up) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const uint32_t centre = mesh.AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    // Each wedge adds its own two rim vertices and shares just the centre: 12 segments give 25
    // vertices.
    for (int s = 0; s < segments; ++s) {
        uint32_t rim[2];
        for (int k = 0; k < 2; ++k) {
            const float theta = 2.0f * PI * static_cast<float>(s + k) / static_cast<float>(segments);
            const glm::vec2 c(std::cos(theta), std::sin(theta));
            rim[k] = mesh.AddVertex({c.x * radius, y, c.y * radius}, normal, c * 0.5f + 0.5f);
        }
        mesh.AddTriangle(centre, rim[0], rim[1], normal);
    }
}

// Side wall of a cylinder or cone: radius r0 at y0 narrowing to r1 at y1.
void AddSide(MeshData& mesh, float r0, float r1, float y0, float y1, int segments) {
    // Tilts the normal to stay perpendicular to the slanted wall. From radius 0.5 to 0 over height
    // 1 the slope is 0.5: the normal (1, 0.5) against the wall direction (-0.5, 1) gives 0. y0 and
    // y1 must differ.
    const float slope = (r0 - r1) / (y1 - y0);
    for (int s = 0; s < segments; ++s) {
        uint32_t i[4];
        for (int k = 0; k < 2; ++k) {
            const float t = static_cast<float>(s + k) / static_cast<float>(segments);
            const float theta = 2.0f * PI * t;
            const glm::vec3 radial(std::cos(theta), 0.0f, std::sin(theta));
            const glm::vec3 normal = glm::normalize(radial + glm::vec3(0.0f, slope, 0.0f));
            i[k * 3] = mesh.AddVertex(radial * r0 + glm::vec3(0.0f, y0, 0.0f), normal, {t, 0.0f});
            i[1 + k] = mesh.AddVertex(radial * r1 + glm::vec3(0.0f, y1, 0.0f), normal, {t, 1.0f});
        }
        // i: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
        const glm::vec3 outward = mesh.normals[i[0]] + mesh.normals[i[3]];
        // With r1 = 0 the two top corners coincide, so this triangle would have no area. The tip
        // still gets separate vertices per segment, each with the normal of its own side.
        if (r1 > 0.0f) mesh.AddTriangle(i[0], i[1], i[2], outward);
        mesh.AddTriangle(i[0], i[2], i[3], outward);
    }
}
}  // namespace

// Faces don't share vertices, 24 in all, so that each keeps its own normal and the edges look
// sharp.
MeshData MeshFactory::Box(glm::vec3 size) {
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                              glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : normals) {
        // v runs up the side faces and forward on the top and bottom.
        const glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // v must not be parallel to n, or this would be zero. For size (2, 4, 6) the +x face has u
        // = +z, and its first corner is (1, -2, -3).
        const glm::vec3 u = glm::cross(n, v);
        const glm::vec3 c = n * h;
        const glm::vec3 du = u * h, dv = v * h;
        AddQuad(mesh, {c - du - dv, c + du - dv, c + du + dv, c - du + dv}, n,
                {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)});
    }
    return mesh;
}

MeshData MeshFactory::Plane(float width, float depth, int segments) {
    MeshData mesh;
    segments = std::max(segments, 1);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (int z = 0; z <= segments; ++z) {
        for (int x = 0; x <= segments; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / static_cast<float>(segments),
                               static_cast<float>(z) / static_cast<float>(segments));
            mesh.AddVertex({(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth}, up, uv);
        }
    }
    // Vertices are stored row by row along x, so adding row moves one step in z. With 2 segments
    // row is 3, and the last cell has a = 4 and corners 4, 5, 8 and 7.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(segments); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(segments); ++x) {
            const uint32_t a = z * row + x;
            mesh.AddTriangle(a, a + 1, a + row + 1, up);
            mesh.AddTriangle(a, a + row + 1, a + row, up);
        }
    }
    return mesh;
}

MeshData MeshFactory::Sphere(float radius, int segments, int rings) {
    return StretchedSphere(radius, 0.0f, segments, rings);
}

// height includes both caps: radius 0.5 and height 2 give a stretch of 0.5 each way. A height
// below the diameter gives stretch 0, a plain sphere of that radius.
MeshData MeshFactory::Capsule(float radius, float height, int segments, int rings) {
    return StretchedSphere(radius, std::max(0.0f, height * 0.5f - radius), segments, rings);
}

MeshData MeshFactory::Cylinder(float radius, float height, int segments) {
    MeshData mesh;
    // Clamped here so that the wall and both caps use the same count and their rims meet.
    segments = std::max(segments, 3);
    AddSide(mesh, radius, radius, -height * 0.5f, height * 0.5f, segments);
    AddDisc(mesh, radius, height * 0.5f, segments, true);
    AddDisc(mesh, radius, -height * 0.5f, segments, false);
    return mesh;
}

MeshData MeshFactory::Cone(float radius, float height, int segments) {
    MeshData mesh;
    segments = std::max(segments, 3);
    AddSide(mesh, radius, 0.0f, -height * 0.5f, height * 0.5f, segments);
    AddDisc(mesh, radius, -height * 0.5f, segments, false);
    return mesh;
}

MeshData MeshFactory::RoundedBox(glm::vec3 size, float radius, int segments) {
    // A cube whose face grids are dense near the edges; each vertex is pulled onto the
    // surface of the inner box grown by `radius`.
    const glm::vec3 half = size * 0.5f;
    // A larger radius would make the inner box negative on its shortest axis.
    radius = std::min(radius, std::min(half.x, std::min(half.y, half.z)));
    const glm::vec3 inner = half - radius;
    segments = std::max(segments, 1);
    std::vector<float> samples;   // in [-1, 1] units of "half", edge rounding spaced by angle
    // Returns 2 * (segments + 1) positions from -h to h, crowded into the rounded margins. For h =
    // 0.5, in = 0.35 and 2 segments they are about -0.5, -0.456, -0.35, 0.35, 0.456 and 0.5; the
    // wide gap in the middle is the flat part.
    auto axisSamples = [&](float h, float in) {
        std::vector<float> s;
        for (int i = 0; i <= segments; ++i) s.push_back(-in - (h - in) * std::cos(0.5f * PI * i / segments));
        for (int i = 0; i <= segments; ++i) s.push_back(in + (h - in) * std::sin(0.5f * PI * i / segments));
        return s;
    };
    const std::array<std::vector<float>, 3> axis = {axisSamples(half.x, inner.x), axisSamples(half.y, inner.y),
                                                    axisSamples(half.z, inner.z)};
    MeshData mesh;
    for (int face = 0; face < 6; ++face) {
        const int a = face / 2;              // axis the face looks along
        const float sign = face % 2 == 0 ? 1.0f : -1.0f;
        // The other two axes in cyclic order, so a face along y takes u from z and v from x.
        const int ua = (a + 1) % 3, va = (a + 2) % 3;
        const auto& us = axis[ua];
        const auto& vs = axis[va];
        const auto base = static_cast<uint32_t>(mesh.vertexCount());
        for (size_t j = 0; j < vs.size(); ++j) {
            for (size_t i = 0; i < us.size(); ++i) {
                glm::vec3 p(0.0f);
                p[a] = sign * half[a];
                p[ua] = us[i];
                p[va] = vs[j];
                // The nearest point of the inner box. In the unit cube with radius 0.15, the
                // corner (0.5, 0.5, 0.5) has core 0.35 on each axis and ends up near 0.437, while
                // a point over the flat part stays put.
                const glm::vec3 core = glm::clamp(p, -inner, inner);
                const glm::vec3 offset = p - core;
                // With radius 0 the point equals its core, and normalizing a zero offset would
                // give NaN.
                const glm::vec3 n = glm::length(offset) > 0.0f ? glm::normalize(offset) : glm::vec3(0.0f);
                const glm::vec2 uv((us[i] / half[ua]) * 0.5f + 0.5f, (vs[j] / half[va]) * 0.5f + 0.5f);
                mesh.AddVertex(core + n * radius, n, uv);
            }
        }
        glm::vec3 outward(0.0f);
        outward[a] = sign;
        const auto row = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < row; ++i) {
                const uint32_t v0 = base + j * row + i;
                // Zero-area quads collapse where the flat middle has no width (radius == half).
                if (us[i] == us[i + 1] || vs[j] == vs[j + 1]) continue;
                mesh.AddTriangle(v0, v0 + 1, v0 + row + 1, outward);
                mesh.AddTriangle(v0, v0 + row + 1, v0 + row, outward);
            }
        }
    }
    return mesh;
}

// An open tube without end discs, startRadius at the bottom and endRadius at the top, built of
// stacked bands that don't share vertices.
MeshData MeshFactory::Tube(float startRadius, float endRadius, float height, int segments, int rings) {
    MeshData mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    for (int r = 0; r < rings; ++r) {
        const float t0 = static_cast<float>(r) / static_cast<float>(rings);
        const float t1 = static_cast<float>(r + 1) / static_cast<float>(rings);
        // Taken before AddSide, so that the remapping below touches just this band. In band 3 of
        // 12, v = 0 becomes 0.25 and v = 1 about 0.333.
        const auto first = mesh.vertexCount();
        AddSide(mesh, glm::mix(startRadius, endRadius, t0), glm::mix(startRadius, endRadius, t1), (t0 - 0.5f) * height,
                (t1 - 0.5f) * height, segments);
        // AddSide spans v 0 to 1 per band; the tube's v runs along its whole length.
        for (size_t i = first; i < mesh.vertexCount(); ++i) mesh.uvs[i].y = glm::mix(t0, t1, mesh.uvs[i].y);
    }
    return mesh;
}

std::optional<MeshData> MeshFactory::Primitive(std::string_view name) {
    if (name == "Cube") return Box();
    if (name == "Plane") return Plane();
    // Named primitives are the low-poly ones: few, clearly faceted segments.
    if (name == "Sphere") return Sphere(0.5f, 12, 8);
    if (name == "Capsule") return Capsule(0.5f, 2.0f, 12, 8);
    if (name == "Cylinder") return Cylinder(0.5f, 2.0f, 12);
    if (name == "Cone") return Cone(0.5f, 1.0f, 10);
    if (name == "RoundedBox") return RoundedBox(glm::vec3(1.0f), 0.15f, 2);
    if (name == "WaterStream") return Tube(0.5f, STREAM_END_RADIUS, 2.0f, 10, 12);
    // "Capsule:2.5": a capsule 1 across and 2.5 long, round caps for any proportion.
    if (name.starts_with(CAPSULE_PREFIX)) {
        float length = 0.0f;
        const char* first = name.data() + CAPSULE_PREFIX.size();
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(first, last, length);
        // The whole rest of the name must be a number from 1 to 100: "Capsule:2.5x" and
        // "Capsule:0.5" both end in nullopt. At length 1 the caps meet and the shape is a sphere.
        if (error == std::errc() && end == last && length >= 1.0f && length <= 100.0f) return Capsule(0.5f, length, 12, 8);
    }
    return std::nullopt;
}

// Clamps to the range Primitive accepts, so the name can be read back. Two decimals make close
// lengths share a name: 2.5 and 2.501 both give "2.50".
std::string MeshFactory::CapsuleName(float length) {
    const float clamped = std::clamp(length, 1.0f, 100.0f);
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), clamped, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so end marks where the text stops; on an error the
    // number is left out.
    return std::string(CAPSULE_PREFIX) + std::string(text, error == std::errc() ? end : text);
}

}  // namespace engine
