/*
 * Passes closures between threads through one vector guarded by one mutex. Post appends under the
 * lock; Drain takes the whole batch with a swap and runs it unlocked.
 */
#include "platform/loop/MainThreadQueue.h"

#include "platform/log/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex lock;
std::vector<std::function<void()>> queued;
}  // namespace

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard<std::mutex> guard(lock);
    queued.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The swap leaves the shared vector empty, so Pending counts only tasks posted since, not
        // those still being run.
        tasks.swap(queued);
    }
    // Run outside the lock: a task may post more (they wait for the next drain).
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("A main-thread task failed: {}", e.what());
        } catch (...) {
            Log::Error("A main-thread task failed");
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard<std::mutex> guard(lock);
    return queued.size();
}

}  // namespace engine
