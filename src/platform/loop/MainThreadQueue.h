#pragma once
// Work handed to the main thread by other threads (an analytics service's
// completion callback). Tasks run in the order posted, at the start of the
// next frame.
#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    // Any thread.
    static void Post(std::function<void()> task);
    // Main thread only: runs every task posted before the call. A task that
    // throws is logged and the others still run.
    static void Drain();
    static size_t Pending();
};

}  // namespace engine
