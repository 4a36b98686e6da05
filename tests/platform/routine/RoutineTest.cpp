/*
 * Runs coroutines on a component in the fixture's scene and checks on which frame they resume. The
 * Waiter's coroutines append to its marks as they go, so the tests step frames and read that list
 * to see what has run. StartRoutine ties a routine to its component, and the scene's running count
 * shows whether it is still held.
 */
#include "platform/routine/Routine.h"
#include "support/SceneFixture.h"

#include <vector>

using namespace engine;

namespace {

class Waiter : public Component {
public:
    std::vector<float> marks;
    Routine Scaled(float seconds) {
        co_await WaitForSeconds(seconds);
        marks.push_back(Time::Seconds());
    }
    Routine Realtime(float seconds) {
        co_await WaitForRealSeconds(seconds);
        marks.push_back(Time::RealSeconds());
    }
    Routine Twice() {
        marks.push_back(-1);
        co_await NextFrame();
        marks.push_back(-2);
    }
};

class RoutineTest : public SceneFixture {
protected:
    Waiter& waiter = scene.CreateObject("W").Add<Waiter>();
};

TEST_F(RoutineTest, ScaledWaitEndsOnTheFrameItsTimePasses) {
    waiter.StartRoutine(waiter.Scaled(1.0f));
    // 49 frames of 0.02 s make 0.98 s, short of the wait; the fiftieth reaches 1.0 s.
    Frames(49, 0.02f);
    EXPECT_TRUE(waiter.marks.empty());
    Frames(1, 0.02f);
    ASSERT_EQ(waiter.marks.size(), 1u);
    EXPECT_NEAR(waiter.marks[0], 1.0f, 1e-4);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtime) {
    Time::SetScale(0.0f);
    waiter.StartRoutine(waiter.Scaled(0.5f));
    waiter.StartRoutine(waiter.Realtime(0.5f));
    Frames(30, 0.02f);
    ASSERT_EQ(waiter.marks.size(), 1u);
    EXPECT_NEAR(waiter.marks[0], 0.5f, 1e-4);
    Time::SetScale(1.0f);
    // The frozen frames gave the scaled wait nothing, so it still needs its full 0.5 s; 26 frames
    // give 0.52 s.
    Frames(26, 0.02f);
    EXPECT_EQ(waiter.marks.size(), 2u);
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesNextFrame) {
    waiter.StartRoutine(waiter.Twice());
    EXPECT_EQ(waiter.marks, (std::vector<float>{-1}));
    Frames(1);
    EXPECT_EQ(waiter.marks, (std::vector<float>{-1, -2}));
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
    waiter.StartRoutine(waiter.Scaled(0.1f));
    // Switching the owner off ends the routine for good: switching it on again does not resume it,
    // though 0.4 s pass.
    waiter.sceneObject().Activate(false);
    waiter.sceneObject().Activate(true);
    Frames(20, 0.02f);
    EXPECT_TRUE(waiter.marks.empty());
    waiter.StartRoutine(waiter.Scaled(0.1f));
    EXPECT_EQ(scene.routines().RunningCount(), 1u);
    scene.Destroy(waiter.sceneObject());
    Frames(20, 0.02f);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

}  // namespace
