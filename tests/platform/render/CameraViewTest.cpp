/*
 * Checks how CameraView turns screen points into rays, and world points into screen points and
 * back. MakeCamera builds the views over a 540 by 960 viewport, so the middle of the screen is at
 * (270, 480). Rays are checked for their direction and starting plane, points for coming back to
 * where they began.
 */
#include "platform/render/CameraView.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {
// Pitch is applied first and yaw second, so the yaw turns about the world's up axis and the
// horizon stays level. A positive pitch looks down: 30 degrees turns +z into about (0, -0.5,
// 0.87).
CameraView MakeCamera(glm::vec3 position, float yawDegrees = 0.0f, float pitchDegrees = 0.0f) {
    CameraView camera;
    camera.position = position;
    camera.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    camera.viewportSize = {540.0f, 960.0f};
    return camera;
}

// Takes away the part of d that runs along the ray and measures the rest. This needs a unit
// direction, and it treats the ray as an endless line, so points behind the origin count too.
float DistanceToRay(const Ray& ray, glm::vec3 p) {
    const glm::vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}
}  // namespace

TEST(CameraViewTest, ScreenRaysFollowTheGameAxes) {
    // +z forward, +x right, +y up; a yaw of 90 degrees looks along +x and has -z on its right.
    struct Case {
        float yaw;
        glm::vec3 screen;
        glm::vec3 expectedLean;   // the component of the ray that must be positive
    };
    const Case cases[] = {
        {0.0f, {270, 480, 0}, {0, 0, 1}},  {0.0f, {540, 480, 0}, {1, 0, 0}}, {0.0f, {0, 480, 0}, {-1, 0, 0}},
        {0.0f, {270, 960, 0}, {0, 1, 0}},  {0.0f, {270, 0, 0}, {0, -1, 0}},  {90.0f, {270, 480, 0}, {1, 0, 0}},
        {90.0f, {540, 480, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const CameraView camera = MakeCamera({0, 0, 0}, c.yaw);
        const Ray ray = camera.ScreenPointToRay(c.screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(ray.direction, c.expectedLean), 0.1f) << "yaw " << c.yaw << " at " << c.screen.x << ","
                                                                  << c.screen.y;
    }
    const Ray centre = MakeCamera({0, 0, 0}).ScreenPointToRay({270, 480, 0});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.origin.z, 0.3f, 1e-4f);   // starts on the near plane
}

TEST(CameraViewTest, WorldScreenRoundTrips) {
    // The game's camera: behind and above the player, looking down a little.
    const CameraView camera = MakeCamera({1.0f, 5.81f, -6.74f}, 10.0f, 30.0f);
    const glm::vec3 points[] = {{0, 0, 0}, {2, 1, 5}, {-3, 0.5f, 12}, {0, 0, 60}, {1, 5, 0}};
    for (const glm::vec3& p : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0.0f);
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        // The allowed error grows with depth, as float error does: at a depth of 9 it is 0.01.
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f * (1.0f + screen.z));
        EXPECT_NEAR(DistanceToRay(camera.ScreenPointToRay(screen), p), 0.0f, 1e-3f * (1.0f + screen.z));
    }
    EXPECT_LT(camera.WorldToScreenPoint({1.0f, 5.81f, -20.0f}).z, 0.0f);   // behind the camera
}

TEST(CameraViewTest, NarrowerFieldOfViewSpreadsPointsFurther) {
    CameraView wide = MakeCamera({0, 0, 0});
    CameraView narrow = wide;
    narrow.fieldOfView = 30.0f;
    const glm::vec3 p(0.0f, 1.0f, 10.0f);
    EXPECT_GT(narrow.WorldToScreenPoint(p).y, wide.WorldToScreenPoint(p).y);
    EXPECT_NEAR(wide.WorldToScreenPoint({0, 0, 10}).x, 270.0f, 1e-3f);
}
