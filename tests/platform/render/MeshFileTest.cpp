/*
 * Checks mesh documents in both directions: a generated mesh is saved and loaded back, JSON is
 * parsed in memory as coloured primitive parts or as raw vertex arrays, and malformed documents
 * are refused. Load and Parse give a result that tests false on failure and describe the problem
 * in the caller's error string, which the assertions print or search.
 */
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace engine;

using nlohmann::json;

TEST(MeshFileTest, SavedMeshLoadsBackTheSame) {
    const MeshData original = MeshFactory::RoundedBox({1, 2, 1}, 0.2f, 2);
    const std::string path = (std::filesystem::temp_directory_path() / "splashrun_meshfile_test.json").string();
    std::string error;
    ASSERT_TRUE(MeshFile::Save(path, original, error)) << error;
    auto loaded = MeshFile::Load(path, error);
    // Removed before the assertion, because ASSERT_TRUE returns from the test on failure and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    // Compared exactly, with no tolerance, so every float has to survive the trip through the file
    // unchanged.
    EXPECT_EQ(loaded->positions, original.positions);
    EXPECT_EQ(loaded->normals, original.normals);
    EXPECT_EQ(loaded->uvs, original.uvs);
    EXPECT_EQ(loaded->indices, original.indices);
}

TEST(MeshFileTest, PartsAreColouredPrimitivesPlacedInTheMesh) {
    const json doc = json::parse(R"({
        "type": "Mesh",
        "parts": [
            {"primitive": "Cube", "color": [1, 0, 0, 1]},
            {"primitive": "Sphere", "position": [0, 2, 0], "scale": [2, 2, 2], "color": [0, 0, 1, 1]}
        ]
    })");
    std::string error;
    auto mesh = MeshFile::Parse(doc, "robot.json", error);
    ASSERT_TRUE(mesh) << error;
    const size_t cube = MeshFactory::Box().vertexCount();
    EXPECT_EQ(mesh->vertexCount(), cube + MeshFactory::Primitive("Sphere")->vertexCount());
    // Parts are appended in document order, so the first vertex belongs to the cube and the last
    // to the sphere.
    EXPECT_EQ(mesh->colors.front(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->colors.back(), glm::vec4(0, 0, 1, 1));
    // The sphere has radius 0.5, doubled by its scale and centred at y = 2, so its top is at 2 + 1
    // = 3. The lowest point is the unscaled cube's underside at -0.5.
    EXPECT_NEAR(mesh->BoundsMax().y, 3.0f, 1e-5f);
    EXPECT_NEAR(mesh->BoundsMin().y, -0.5f, 1e-5f);
}

TEST(MeshFileTest, RawTrianglesWithoutNormalsGetFaceNormals) {
    const json doc = json::parse(R"({"type": "Mesh", "positions": [0,0,0, 0,0,1, 1,0,0], "indices": [0,1,2]})");
    std::string error;
    auto mesh = MeshFile::Parse(doc, "tri.json", error);
    ASSERT_TRUE(mesh) << error;
    ASSERT_EQ(mesh->vertexCount(), 3u);
    // The winding decides the side: edges (0,0,1) and (1,0,0) from the first corner have the cross
    // product (0,1,0), so the face points up.
    EXPECT_EQ(mesh->normals[0], glm::vec3(0, 1, 0));
}

TEST(MeshFileTest, ErrorsNameTheFileAndThePath) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each document breaks one rule: a wrong type, a position count that is not a multiple of
    // three, index 7 with only three vertices, two uv pairs for one vertex, an unknown primitive,
    // and a scale with two numbers.
    const Case cases[] = {
        {R"({"type": "Prefab"})", "bad.json: /type"},
        {R"({"type": "Mesh", "positions": [0, 0]})", "bad.json: /positions"},
        {R"({"type": "Mesh", "positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 7]})", "bad.json: /indices"},
        {R"({"type": "Mesh", "positions": [0,0,0], "uvs": [0, 0, 1, 1]})", "bad.json: /uvs"},
        {R"({"type": "Mesh", "parts": [{"primitive": "Teapot"}]})", "bad.json: /parts/0/primitive"},
        {R"({"type": "Mesh", "parts": [{"primitive": "Cube", "scale": [1, 2]}]})", "bad.json: /parts/0/scale"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MeshFile::Parse(json::parse(c.text), "bad.json", error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(MeshFile::Load("/nonexistent/mesh.json", error));
    EXPECT_NE(error.find("/nonexistent/mesh.json"), std::string::npos);
}
