/*
 * Runs one background thread that waits until a batch is due, reads it from the outbox, encodes
 * and compresses it, posts it and acts on the verdict. A mutex guards the stop state, the timing
 * and the statistics shared with other threads; it is not held during reads and requests, so
 * statistics can be read meanwhile. Stop raises a flag, allows a grace period, aborts what is
 * still running and joins the thread.
 */
#include "platform/analytics/EventSender.h"

#include "platform/analytics/Gzip.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {
// How often an idle sender looks at the outbox; the game never wakes it, so
// adding an event costs the main thread nothing beyond the store.
constexpr std::chrono::milliseconds IDLE_POLL{50};
}  // namespace

EventSender::EventSender(std::shared_ptr<EventOutbox> outbox, std::unique_ptr<DeliveryFormat> format, Options options)
    : _outbox(std::move(outbox)),
      _format(std::move(format)),
      _options(options),
      _poster(options.timeouts),
      _backOff(options.firstPause, options.maxPause, std::random_device{}()),
      _nextAttempt(Clock::now()) {
    // Started last, when the members the thread uses are built.
    _thread = std::thread([this] { Run(); });
}

EventSender::~EventSender() { Stop(QUIT_GRACE); }

void EventSender::Stop(std::chrono::milliseconds grace) {
    // A second call, such as the destructor's after an explicit Stop, finds no thread to join and
    // returns.
    if (!_thread.joinable()) return;
    {
        std::unique_lock<std::mutex> lock(_lock);
        _stopping = true;
        _deadline = Clock::now() + grace;
        _wake.notify_all();
        // Waiting releases the mutex, which Run needs to report its end. Past the deadline, the
        // abort flag tells the request in flight to give up.
        if (!_finishedSignal.wait_until(lock, _deadline, [this] { return _finished; })) _abort = true;
    }
    _thread.join();
    const Stats s = stats();
    Log::Info("Analytics: delivered {} events in {} requests ({} bytes sent); {} wait in the outbox for the next run",
              s.deliveredEvents, s.requests, s.wireBytes, _outbox->pendingEvents());
}

EventSender::Stats EventSender::stats() const {
    std::lock_guard<std::mutex> guard(_lock);
    return _stats;
}

void EventSender::Run() {
    while (WaitUntilDue()) SendOne();
    std::lock_guard<std::mutex> guard(_lock);
    _finished = true;
    _finishedSignal.notify_all();
}

bool EventSender::WaitUntilDue() {
    std::unique_lock<std::mutex> lock(_lock);
    while (true) {
        const auto now = Clock::now();
        if (_stopping && now >= _deadline) return false;
        const int64_t pending = _outbox->pendingEvents();
        if (pending == 0) {
            // The linger is timed anew for the next event that arrives in an empty outbox.
            _waitingSince.reset();
            if (_stopping) return false;
            _wake.wait_for(lock, IDLE_POLL);
            continue;
        }
        if (!_waitingSince) _waitingSince = now;
        if (now < _nextAttempt) {
            // Paused by a failure: at quit, a pause past the grace ends the run here.
            if (_stopping && _nextAttempt >= _deadline) return false;
            _wake.wait_until(lock, _stopping ? std::min(_nextAttempt, _deadline) : _nextAttempt);
            continue;
        }
        // With the default options, 3 events are sent 1000 ms after the first was seen, while 500
        // go at once. When stopping, nothing lingers.
        const bool due = _stopping || pending >= static_cast<int64_t>(_options.batchEvents) ||
                         now - *_waitingSince >= _options.linger;
        if (due) return true;
        // Adding an event does not notify this thread, so the wait is cut to the poll interval to
        // notice a batch that fills up early.
        _wake.wait_until(lock, std::min(*_waitingSince + _options.linger, now + IDLE_POLL));
    }
}

void EventSender::SendOne() {
    const EventOutbox::Batch batch = _outbox->Read(_options.batchEvents, _options.batchBytes);
    if (batch.empty()) {
        // Counted but not readable yet (waiting in memory for the disk): look again later.
        std::unique_lock<std::mutex> lock(_lock);
        _wake.wait_for(lock, IDLE_POLL);
        return;
    }
    const std::string body = Gzip::Compress(_format->Encode(batch));
    const HttpResponse response = _poster.Post(_format->Url(), _format->ContentType(), body, _abort);
    const DeliveryFormat::Judgement judgement = _format->Judge(response);
    {
        std::lock_guard<std::mutex> guard(_lock);
        ++_stats.requests;
        _stats.wireBytes += static_cast<int64_t>(body.size());
    }
    switch (judgement.verdict) {
        case DeliveryFormat::Verdict::Delivered: {
            // Called without the sender's mutex, so a slow commit does not block stats. If the
            // process dies before this, the batch is still stored and is sent again.
            _outbox->Acknowledge(batch);
            std::lock_guard<std::mutex> guard(_lock);
            _backOff.Reset();
            _stats.deliveredEvents += static_cast<int64_t>(batch.sequences.size());
            ++_stats.deliveredBatches;
            // What is left has waited as long as this batch did: it goes next, without a new linger.
            return;
        }
        case DeliveryFormat::Verdict::SetAside: {
            _outbox->SetAside(batch, judgement.reason);
            std::lock_guard<std::mutex> guard(_lock);
            ++_stats.setAsideBatches;
            if (!std::exchange(_warnedSetAside, true))
                Log::Warning("Analytics: the server refused {} events for good ({}); they are kept aside in the outbox",
                             batch.sequences.size(), judgement.reason);
            return;
        }
        case DeliveryFormat::Verdict::RetryLater:
            NoteFailure(judgement);
            return;
    }
}

void EventSender::NoteFailure(const DeliveryFormat::Judgement& judgement) {
    std::lock_guard<std::mutex> guard(_lock);
    ++_stats.failedRequests;
    // A pause the server asks for is capped: asked for 7200 s, the default options wait 3600 s. It
    // leaves the back-off untouched, which advances only when it supplies the pause itself.
    const RetryBackOff::Duration pause =
        judgement.retryAfter ? std::chrono::duration_cast<RetryBackOff::Duration>(
                                   std::min(*judgement.retryAfter, _options.maxRetryAfter))
                             : _backOff.Next();
    _nextAttempt = Clock::now() + pause;
    // A failure while stopping is counted but not logged, and does not use up the single warning.
    if (!_stopping && !std::exchange(_warnedFailure, true))
        Log::Warning("Analytics: cannot deliver to the server ({}); the events wait in the outbox and are sent again",
                     judgement.reason);
}

}  // namespace engine
