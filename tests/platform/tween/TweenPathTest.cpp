/*
 * Checks where a fraction t lands on a path, which way the path runs there and how long it is.
 * Build comes first in each test, since Length, Sample and Direction answer for the points it was
 * given. Linear paths are compared with exact places, Catmull-Rom ones by dense sampling and by
 * length.
 */
#include "platform/tween/TweenPath.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

float DistanceToPath(const TweenPath& path, glm::vec3 point) {
    float best = 1e9f;
    // Takes the nearest of 2001 samples, so the result can overstate the true distance to the path
    // but not hide a gap.
    for (int i = 0; i <= 2000; ++i) best = std::min(best, glm::distance(path.Sample(i / 2000.0f), point));
    return best;
}

}  // namespace

TEST(TweenPathTest, LinearPathIsEvenlyPacedByLength) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    TweenPath path;
    path.Build(PathType::Linear, points, 10);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    struct Case {
        float t;
        glm::vec3 expected;
    };
    // The legs are 1 and 3 long, 4 in all: t = 0.5 is 2 units in, so 1 unit up the second leg. A t
    // past 1 stays at the end.
    const Case cases[] = {{0.0f, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}}, {1.0f, {1, 3, 0}}, {1.5f, {1, 3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        glm::vec3 p = path.Sample(c.t);
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-5f);
    }
    EXPECT_NEAR(glm::distance(path.Direction(0.5f, 0.01f), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST(TweenPathTest, CatmullRomPassesThroughEveryPointAndCurvesBetween) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    for (int resolution : {1, 5, 10}) {
        SCOPED_TRACE(resolution);
        TweenPath path;
        path.Build(PathType::CatmullRom, points, resolution);
        EXPECT_EQ(path.Sample(0.0f), points.front());
        EXPECT_EQ(path.Sample(1.0f), points.back());
        for (const glm::vec3& p : points) EXPECT_LT(DistanceToPath(path, p), 2e-3f);
    }
    TweenPath coarse, fine, straight;
    // Resolution 1 leaves one straight piece between neighbouring points, hence the same length as
    // the linear path.
    coarse.Build(PathType::CatmullRom, points, 1);
    fine.Build(PathType::CatmullRom, points, 10);
    straight.Build(PathType::Linear, points, 10);
    // A finer flattening follows the curve, which is longer than the straight pieces.
    EXPECT_FLOAT_EQ(coarse.Length(), straight.Length());
    EXPECT_GT(fine.Length(), straight.Length() * 1.01f);
}

TEST(TweenPathTest, RebuildingReusesTheSamePath) {
    TweenPath path;
    const std::vector<glm::vec3> first = {{0, 0, 0}, {10, 0, 0}};
    const std::vector<glm::vec3> second = {{0, 0, 0}, {0, 0, 2}};
    path.Build(PathType::Linear, first, 10);
    // A length of 2 and a midpoint on z show that nothing of the 10-unit path remains.
    path.Build(PathType::Linear, second, 10);
    EXPECT_FLOAT_EQ(path.Length(), 2.0f);
    EXPECT_EQ(path.Sample(0.5f), glm::vec3(0, 0, 1));
}
