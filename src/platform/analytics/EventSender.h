#pragma once
// The thread that empties the outbox: it reads batches oldest first, posts
// them gzip-compressed and removes them once the server acknowledged them.
// Failures pause it (jittered exponential back-off, or the server's
// Retry-After); a batch the server refuses for good is set aside. The main
// thread never waits for it, except at Stop.
#include "platform/analytics/DeliveryFormat.h"
#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/HttpPoster.h"
#include "platform/analytics/RetryBackOff.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class EventSender {
public:
    // What the sender may still do at quit; the rest waits for the next run.
    static constexpr std::chrono::milliseconds QUIT_GRACE{2000};

    struct Options {
        size_t batchEvents = 500;
        size_t batchBytes = 512 * 1024;  // before compression
        std::chrono::milliseconds linger{1000};  // a batch that is not full waits this long for company
        HttpPoster::Timeouts timeouts;
        RetryBackOff::Duration firstPause{1000};
        RetryBackOff::Duration maxPause{std::chrono::minutes(5)};
        std::chrono::seconds maxRetryAfter{std::chrono::hours(1)};  // a server asking for more is asked again sooner
    };
    struct Stats {
        int64_t deliveredEvents = 0;
        int64_t deliveredBatches = 0;
        int64_t requests = 0;
        int64_t wireBytes = 0;  // gzip bodies of every request, delivered or not
        int64_t failedRequests = 0;
        int64_t setAsideBatches = 0;
    };

    EventSender(std::shared_ptr<EventOutbox> outbox, std::unique_ptr<DeliveryFormat> format, Options options);
    // Stops with QUIT_GRACE.
    ~EventSender();
    EventSender(const EventSender&) = delete;
    EventSender& operator=(const EventSender&) = delete;

    // Delivers what is due for at most `grace`, then ends the request in
    // flight and the thread. Undelivered events stay in the outbox. Main thread.
    void Stop(std::chrono::milliseconds grace);
    Stats stats() const;

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // False when the thread should end.
    bool WaitUntilDue();
    void SendOne();
    void NoteFailure(const DeliveryFormat::Judgement& judgement);

    const std::shared_ptr<EventOutbox> _outbox;
    const std::unique_ptr<DeliveryFormat> _format;
    const Options _options;
    HttpPoster _poster;
    RetryBackOff _backOff;

    mutable std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _finishedSignal;
    bool _stopping = false;
    bool _finished = false;
    Clock::time_point _deadline;
    std::atomic<bool> _abort{false};
    Clock::time_point _nextAttempt;
    std::optional<Clock::time_point> _waitingSince;
    Stats _stats;
    bool _warnedFailure = false;
    bool _warnedSetAside = false;
    std::thread _thread;
};

}  // namespace engine
