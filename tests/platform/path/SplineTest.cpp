/*
 * Checks that a Spline answers by distance travelled rather than by curve parameter.
 * Straight-edged paths come first, because their lengths, points and directions can be worked out
 * by hand. Smoothed paths are then compared with a line and a circle under looser tolerances, and
 * the last test covers empty, single-point and repeated-point input.
 */
#include "platform/path/Spline.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// With smoothing off the path is the polyline itself, so its length is the plain sum of its edges,
// plus the closing edge when closed is true.
Spline Linear(std::vector<glm::vec3> points, bool closed = false) {
    return Spline({std::move(points), closed, false, 16});
}

TEST(SplineTest, LinearPathsMeasureAndPlaceByDistance) {
    struct Probe {
        float distance;
        glm::vec3 point;
        glm::vec3 direction;
    };
    struct Case {
        std::string name;
        Spline spline;
        float length;
        std::vector<Probe> probes;
    };
    // Open paths clamp: on the 10-long line, -3 gives the start and 25 the end. Closed paths wrap:
    // on the 40-long square, 45 lands at 5 and -5 at 35. Exactly on a corner, as at distance 10 of
    // the L, the direction is that of the leg being entered.
    const std::vector<Case> cases = {
        {"straight", Linear({{0, 0, 0}, {0, 0, 10}}), 10.0f,
         {{0, {0, 0, 0}, {0, 0, 1}}, {4, {0, 0, 4}, {0, 0, 1}}, {10, {0, 0, 10}, {0, 0, 1}},
          {-3, {0, 0, 0}, {0, 0, 1}}, {25, {0, 0, 10}, {0, 0, 1}}}},
        {"L-shaped", Linear({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}), 20.0f,
         {{5, {0, 0, 5}, {0, 0, 1}}, {10, {0, 0, 10}, {1, 0, 0}}, {15, {5, 0, 10}, {1, 0, 0}}}},
        {"closed square", Linear({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true), 40.0f,
         {{35, {5, 0, 0}, {-1, 0, 0}}, {45, {0, 0, 5}, {0, 0, 1}}, {-5, {5, 0, 0}, {-1, 0, 0}}}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.spline.length(), c.length, 1e-4f) << c.name;
        for (const Probe& p : c.probes) {
            const std::string what = c.name + " at " + std::to_string(p.distance);
            ExpectNear(c.spline.GetPointAtDistance(p.distance), p.point, 1e-4f, what);
            ExpectNear(c.spline.GetDirectionAtDistance(p.distance), p.direction, 1e-4f, what);
            // The rotation must turn +z onto the path direction and leave +y pointing up, so a
            // flat path adds no roll.
            ExpectNear(c.spline.GetRotationAtDistance(p.distance) * glm::vec3(0, 0, 1), p.direction, 1e-4f, what);
            ExpectNear(c.spline.GetRotationAtDistance(p.distance) * glm::vec3(0, 1, 0), {0, 1, 0}, 1e-4f, what);
        }
    }
}

TEST(SplineTest, SamplesAreEvenlySpacedAndCloseTheLoopOnlyWhenClosed) {
    const Spline open = Linear({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    // An open path samples both ends: 5 samples over 20 units leave 4 gaps of 5.
    const std::vector<glm::vec3> openSamples = open.Sample(5);
    const std::vector<glm::vec3> expectedOpen = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {5, 0, 10}, {10, 0, 10}};
    ASSERT_EQ(openSamples.size(), expectedOpen.size());
    for (size_t i = 0; i < openSamples.size(); ++i) ExpectNear(openSamples[i], expectedOpen[i], 1e-4f, "open");

    const Spline square = Linear({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true);
    // A closed path leaves out the end, which would repeat the start: 4 samples over 40 units are
    // 10 apart and fall on the corners.
    const std::vector<glm::vec3> corners = square.Sample(4);
    const std::vector<glm::vec3> expectedCorners = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    ASSERT_EQ(corners.size(), expectedCorners.size());
    for (size_t i = 0; i < corners.size(); ++i) ExpectNear(corners[i], expectedCorners[i], 1e-4f, "closed");
}

TEST(SplineTest, SmoothCurveIsParameterisedByArcLength) {
    // Unevenly spaced points on a line: the raw curve parameter runs at
    // different speeds per segment, the distance lookup must not.
    const Spline line({{{0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, 10}}, false, true, 32});
    EXPECT_NEAR(line.length(), 10.0f, 1e-3f);
    // The line runs from the origin along z, so the distance travelled and the z coordinate must
    // be equal.
    for (float d : {0.5f, 2.0f, 5.0f, 8.5f}) ExpectNear(line.GetPointAtDistance(d), {0, 0, d}, 1e-2f, "line");

    std::vector<glm::vec3> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * i / 8;
        ring.push_back({5 * std::cos(a), 0, 5 * std::sin(a)});
    }
    const Spline loop({ring, true, true, 32});
    // The circumference is about 31.4, and the smoothed ring may differ from it by 1 percent.
    EXPECT_NEAR(loop.length(), glm::two_pi<float>() * 5, 0.01f * glm::two_pi<float>() * 5);
    const std::vector<glm::vec3> samples = loop.Sample(64);
    // A closed loop has as many gaps as samples, so the length is divided by 64, and the modulo
    // below pairs the last sample with the first.
    const float step = loop.length() / 64;
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(glm::length(samples[i]), 5.0f, 0.05f) << i;
        const glm::vec3 next = samples[(i + 1) % samples.size()];
        EXPECT_NEAR(glm::length(next - samples[i]), step, 0.02f * step) << i;
    }
    // The curve passes through every authored point.
    for (const glm::vec3& authored : ring) {
        float nearest = 1e9f;
        // 4096 samples lie about 0.008 apart, so a curve through the point has one within about
        // 0.004 of it, inside the 0.01 limit.
        for (const glm::vec3& s : loop.Sample(4096)) nearest = std::min(nearest, glm::length(s - authored));
        EXPECT_LT(nearest, 0.01f);
    }
}

TEST(SplineTest, PathsWithTooFewPointsAreHarmless) {
    const Spline none(Spline::Settings{});
    EXPECT_EQ(none.length(), 0.0f);
    // The tolerance is zero because these are exact fallbacks: the origin as the point and +z as
    // the direction.
    ExpectNear(none.GetPointAtDistance(3), {0, 0, 0}, 0, "none");
    ExpectNear(none.GetDirectionAtDistance(3), {0, 0, 1}, 0, "none");
    const Spline single({{{1, 2, 3}}, false, true, 16});
    ExpectNear(single.GetPointAtDistance(3), {1, 2, 3}, 0, "single");
    EXPECT_EQ(single.Sample(3).size(), 3u);
    // A repeated point makes a segment of no length, not a NaN.
    const Spline repeated({{{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}, false, true, 16});
    EXPECT_NEAR(repeated.length(), 4.0f, 1e-3f);
    const glm::vec3 direction = repeated.GetDirectionAtDistance(1);
    EXPECT_NEAR(direction.z, 1.0f, 1e-3f);
}

}  // namespace
