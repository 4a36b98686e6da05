/*
 * Posts tasks from a second thread and checks that they run in order, on the main thread, in the
 * next frame. One task throws in the middle, which must be logged without losing those after it.
 */
#include "platform/loop/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using MainThreadQueueTest = SceneFixture;

TEST_F(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsInOrderAtTheNextFrameOnTheMainThread) {
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        // The index is captured by value because the task runs long after the loop has moved on.
        for (int i = 0; i < 3; ++i) MainThreadQueue::Post([&, i] {
            ran.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
        MainThreadQueue::Post([] { throw std::runtime_error("broken task"); });
        MainThreadQueue::Post([&] { ran.push_back(99); });
    });
    // Joining first means that every task is queued before the frame and no other thread touches
    // the vectors.
    poster.join();
    EXPECT_TRUE(ran.empty());
    LogCapture log;
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99})) << "a task that throws does not stop the others";
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(log.Count("broken task"), 1);
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

}  // namespace
