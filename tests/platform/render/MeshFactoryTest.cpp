/*
 * Checks the generated meshes by geometry alone, with no graphics context. Volume and FaceNormal
 * work from the index order, so they show whether triangles wind outward, and the tests compare
 * that with the stored normals, bounds and counts. Closed solids are measured against exact
 * volumes; the plane, the stream and the long capsule have checks of their own. Primitive returns
 * an optional, which is empty for a name it does not accept.
 */
#include "platform/render/MeshFactory.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>
#include <string>

using namespace engine;

namespace {
// Signed volume by the divergence theorem: positive only when every face points outward.
float Volume(const MeshData& m) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // Parts outside the solid cancel out only when the surface is closed, so an open mesh gives no
    // meaningful result.
    float v = 0.0f;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return v;
}

// Takes a triangle number, not an offset into the indices. The result is not normalised: its
// length is twice the triangle's area, so a length near zero marks a degenerate triangle.
glm::vec3 FaceNormal(const MeshData& m, size_t t) {
    const glm::vec3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]],
                    c = m.positions[m.indices[t * 3 + 2]];
    return glm::cross(b - a, c - a);
}

struct Solid {
    std::string name;
    MeshData mesh;
    float volume;      // exact volume of the smooth shape
    float tolerance;   // the tessellation loses a little
    glm::vec3 extent;  // half size of the bounds
};

float RoundedBoxVolume(float side, float r) {
    // Adds an inner cube, six slabs on its faces, twelve quarter cylinders along the edges (three
    // whole ones) and eight corner pieces (one whole sphere). For side 1 and r 0.15 the cube's
    // side is 0.7, and the sum is 0.343 + 0.441 + 0.148 + 0.014, about 0.947.
    const float in = side - 2.0f * r;
    const float pi = glm::pi<float>();
    return in * in * in + 2.0f * r * 3.0f * in * in + pi * r * r * 3.0f * in + 4.0f / 3.0f * pi * r * r * r;
}
}  // namespace

TEST(MeshFactoryTest, ClosedPrimitivesFaceOutwardWithMatchingNormals) {
    const float pi = glm::pi<float>();
    const Solid solids[] = {
        {"Box", MeshFactory::Box({1, 2, 3}), 6.0f, 1e-4f, {0.5f, 1.0f, 1.5f}},
        {"Sphere", MeshFactory::Sphere(0.5f, 24, 16), 4.0f / 3.0f * pi * 0.125f, 0.05f, {0.5f, 0.5f, 0.5f}},
        {"Capsule", MeshFactory::Capsule(0.5f, 2.0f, 24, 16), pi * 0.25f * 1.0f + 4.0f / 3.0f * pi * 0.125f, 0.05f,
         {0.5f, 1.0f, 0.5f}},
        {"Cylinder", MeshFactory::Cylinder(0.5f, 2.0f, 32), pi * 0.25f * 2.0f, 0.02f, {0.5f, 1.0f, 0.5f}},
        {"Cone", MeshFactory::Cone(0.5f, 1.0f, 32), pi * 0.25f / 3.0f, 0.02f, {0.5f, 0.5f, 0.5f}},
        {"RoundedBox", MeshFactory::RoundedBox({1, 1, 1}, 0.15f, 4), RoundedBoxVolume(1.0f, 0.15f), 0.02f,
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Solid& s : solids) {
        SCOPED_TRACE(s.name);
        const MeshData& m = s.mesh;
        EXPECT_EQ(m.Validate(), "");
        ASSERT_GT(m.triangleCount(), 0u);
        const float volume = Volume(m);
        // Flat facets cut inside a rounded shape, so the mesh may fall short of the exact volume
        // but not exceed it beyond rounding. For the sphere, exactly 0.5236, the result must lie
        // between about 0.497 and 0.5237.
        EXPECT_GT(volume, s.volume * (1.0f - s.tolerance));
        EXPECT_LE(volume, s.volume * (1.0f + 1e-4f));
        EXPECT_NEAR(glm::distance(m.BoundsMax(), s.extent), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(m.BoundsMin(), -s.extent), 0.0f, 1e-4f);
        int disagreeing = 0, degenerate = 0;
        for (size_t t = 0; t < m.triangleCount(); ++t) {
            const glm::vec3 face = FaceNormal(m, t);
            // A triangle without area has no direction to compare. It is counted apart, or its
            // zero dot product would be reported as a wrong normal.
            if (glm::length(face) < 1e-9f) {
                ++degenerate;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const glm::vec3 n = m.normals[m.indices[t * 3 + k]];
                EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
                // Smooth normals may lean away from the face, so they need only point to the same
                // side of it.
                if (glm::dot(face, n) <= 0.0f) ++disagreeing;
            }
        }
        EXPECT_EQ(disagreeing, 0);
        EXPECT_EQ(degenerate, 0);
    }
}

TEST(MeshFactoryTest, PlaneFacesUpAndCoversItsSize) {
    const MeshData plane = MeshFactory::Plane(10.0f, 6.0f, 4);
    // Four divisions per side make 5 × 5 = 25 shared vertices and 4 × 4 × 2 = 32 triangles.
    EXPECT_EQ(plane.vertexCount(), 25u);
    EXPECT_EQ(plane.triangleCount(), 32u);
    for (size_t t = 0; t < plane.triangleCount(); ++t) EXPECT_GT(FaceNormal(plane, t).y, 0.0f);
    EXPECT_EQ(plane.BoundsMin(), glm::vec3(-5.0f, 0.0f, -3.0f));
    EXPECT_EQ(plane.BoundsMax(), glm::vec3(5.0f, 0.0f, 3.0f));
}

TEST(MeshFactoryTest, FlatShadingGivesEachFaceItsOwnNormal) {
    const MeshData smooth = MeshFactory::Sphere(0.5f, 8, 6);
    const MeshData flat = smooth.FlatShaded();
    EXPECT_EQ(flat.vertexCount(), smooth.triangleCount() * 3);
    EXPECT_EQ(flat.triangleCount(), smooth.triangleCount());
    EXPECT_NEAR(Volume(flat), Volume(smooth), 1e-5f);
    for (size_t t = 0; t < flat.triangleCount(); ++t) {
        const glm::vec3 face = glm::normalize(FaceNormal(flat, t));
        // Reads the normals without going through the indices, which relies on the flat mesh
        // storing its vertices in triangle order, three for each.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::distance(flat.normals[t * 3 + k], face), 0.0f, 1e-5f);
    }
}

TEST(MeshFactoryTest, AppendWithAMirrorKeepsFacesOutward) {
    MeshData combined;
    combined.Append(MeshFactory::Box(), glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)));
    // A mirror reverses the winding, so Append has to turn the triangles back. Otherwise this box
    // would count as -1 and the sum would be 0 instead of 2.
    combined.Append(MeshFactory::Box(), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    EXPECT_EQ(combined.Validate(), "");
    EXPECT_NEAR(Volume(combined), 2.0f, 1e-4f);
}

TEST(MeshFactoryTest, TheWaterStreamNarrowsFromTheNozzleAndFacesOutward) {
    const MeshData stream = *MeshFactory::Primitive("WaterStream");
    EXPECT_EQ(stream.Validate(), "");
    // The widest ring at the nozzle (y = -1), the narrowest where the water lands (y = 1).
    float nozzle = 0.0f, landing = 1e9f, previous = 1e9f;
    // Groups vertices by their exact height and keeps the largest radius of each ring. The map
    // sorts its keys, so walking it goes from the nozzle to the landing point.
    std::map<float, float> widthAt;
    for (size_t i = 0; i < stream.vertexCount(); ++i) {
        const glm::vec3 p = stream.positions[i];
        widthAt[p.y] = std::max(widthAt[p.y], glm::length(glm::vec2(p.x, p.z)));
        EXPECT_NEAR(stream.uvs[i].y, p.y * 0.5f + 0.5f, 1e-5f) << "v runs along the whole stream";
    }
    for (const auto& [y, width] : widthAt) {
        EXPECT_LE(width, previous + 1e-6f) << "narrower all the way, at y " << y;
        previous = width;
    }
    nozzle = widthAt.begin()->second;
    landing = widthAt.rbegin()->second;
    EXPECT_FLOAT_EQ(widthAt.begin()->first, -1.0f);
    EXPECT_FLOAT_EQ(widthAt.rbegin()->first, 1.0f);
    EXPECT_NEAR(nozzle, 0.5f, 1e-5f);
    EXPECT_NEAR(landing, MeshFactory::STREAM_END_RADIUS, 1e-5f);
    for (size_t t = 0; t < stream.triangleCount(); ++t) {
        const glm::vec3 centre = (stream.positions[stream.indices[t * 3]] + stream.positions[stream.indices[t * 3 + 1]] +
                                  stream.positions[stream.indices[t * 3 + 2]]) / 3.0f;
        // Compares each face with the horizontal direction from the axis to its centre. A flat end
        // cap would give 0 and fail, so the stream must be open at both ends.
        EXPECT_GT(glm::dot(FaceNormal(stream, t), glm::vec3(centre.x, 0.0f, centre.z)), 0.0f) << "triangle " << t;
    }
}

TEST(MeshFactoryTest, ALongCapsuleKeepsRoundCaps) {
    // The sum may miss 4 by a rounding error; two decimals in the name give such lengths the same
    // mesh name.
    const std::string name = MeshFactory::CapsuleName(4.0f / 0.1f * 0.1f);
    EXPECT_EQ(name, "Capsule:4.00");
    const MeshData capsule = *MeshFactory::Primitive(name);
    EXPECT_NEAR(capsule.BoundsMax().y - capsule.BoundsMin().y, 4.0f, 1e-4f);
    EXPECT_NEAR(capsule.BoundsMax().x - capsule.BoundsMin().x, 1.0f, 1e-4f);
    // Every point of the caps lies half a unit from its cap's centre: spheres, not squashed.
    for (const glm::vec3& p : capsule.positions) {
        // At height 4 and radius 0.5 the cap centres are at y = 1.5 and -1.5. Points between them
        // belong to the straight side and are skipped.
        if (std::abs(p.y) <= 1.5f) continue;
        const glm::vec3 centre(0.0f, p.y > 0.0f ? 1.5f : -1.5f, 0.0f);
        EXPECT_NEAR(glm::distance(p, centre), 0.5f, 1e-4f);
    }
    // Refused are a length below the capsule's own width of 1, a missing number, a word, and a
    // number with text after it.
    for (const char* bad : {"Capsule:0.5", "Capsule:", "Capsule:x", "Capsule:2.0m"}) {
        EXPECT_FALSE(MeshFactory::Primitive(bad).has_value()) << bad;
    }
}

TEST(MeshFactoryTest, PrimitivesByName) {
    for (const char* name : {"Cube", "Plane", "Sphere", "Capsule", "Cylinder", "Cone", "RoundedBox", "WaterStream"}) {
        auto mesh = MeshFactory::Primitive(name);
        ASSERT_TRUE(mesh.has_value()) << name;
        EXPECT_GT(mesh->triangleCount(), 0u) << name;
    }
    EXPECT_FALSE(MeshFactory::Primitive("Teapot").has_value());
}
