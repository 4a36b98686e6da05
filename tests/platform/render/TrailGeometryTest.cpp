#include "platform/render/TrailGeometry.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

using namespace engine;

TEST(TrailGeometryTest, KeepsPointsForItsTimeAndMergesSmallMoves) {
    TrailGeometry trail;
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    trail.Update({0, 0, 0}, 0.0f);
    trail.Update({1, 0, 0}, 0.1f);
    trail.Update({1.05f, 0, 0}, 0.2f);   // the head at 1 is kept, 1.05 is the new head
    trail.Update({1.08f, 0, 0}, 0.3f);   // still too close to 1: the head moves instead
    ASSERT_EQ(trail.points().size(), 3u);
    EXPECT_EQ(trail.points().back().position, glm::vec3(1.08f, 0, 0));
    trail.Update({2, 0, 0}, 0.55f);      // the first point is now too old
    ASSERT_EQ(trail.points().size(), 2u);
    EXPECT_EQ(trail.points().front().position, glm::vec3(1, 0, 0));
    EXPECT_EQ(trail.points().back().position, glm::vec3(2, 0, 0));
    trail.emitting = false;
    trail.Update({3, 0, 0}, 2.0f);
    EXPECT_TRUE(trail.points().empty());
    trail.emitting = true;
    trail.Update({3, 0, 0}, 2.0f);
    trail.Clear();
    EXPECT_TRUE(trail.points().empty());
}

TEST(TrailGeometryTest, RibbonFacesTheCameraAndNarrowsTowardsTheTail) {
    TrailGeometry trail;
    trail.time = 1.0f;
    trail.startWidth = 1.0f;
    trail.endWidth = 0.0f;
    for (int i = 0; i <= 4; ++i) trail.Update({static_cast<float>(i), 0, 0}, 0.25f * static_cast<float>(i));
    std::vector<ColorVertex> ribbon;
    trail.BuildRibbon({2, 0, -10}, 1.0f, ribbon);
    ASSERT_EQ(ribbon.size(), 4u * 6u);
    // The head (born now) is full width, across y since the camera looks along z.
    const ColorVertex& headA = ribbon[ribbon.size() - 1];
    const ColorVertex& headB = ribbon[ribbon.size() - 2];
    EXPECT_NEAR(glm::distance(headA.position, headB.position), 1.0f, 1e-4f);
    EXPECT_NEAR(headA.position.z, 0.0f, 1e-5f);
    EXPECT_NEAR(ribbon[0].position.y, 0.0f, 1e-5f);   // the oldest point has expired to zero width
    std::vector<ColorVertex> flat;
    trail.BuildFlatRibbon(1.0f, flat);
    EXPECT_EQ(flat.size(), ribbon.size());
}
