#pragma once
// The embedded analytics transport: each event becomes one JSON line of
// analytics.jsonl (service, kind, name, typed parameters, wall-clock time,
// install, session and event ids), appended and handed to the system at once.
// With an outbox that queues, the same line is stored there for delivery. When the file
// cannot be written, lines wait in memory (up to a bound, oldest dropped
// first) and go out in order once it can; one warning per session.
#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/EventParameters.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class AnalyticsJournal {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr size_t MAX_PENDING_LINES = 10000;

    // An empty path keeps lines in memory only (no data directory: tests, tools).
    explicit AnalyticsJournal(std::filesystem::path path, size_t maxPendingLines = MAX_PENDING_LINES);
    ~AnalyticsJournal();
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

    // Events take their sequence numbers from `outbox` (else from 1, in
    // memory: tests, tools); with `queue` each is also stored there for the
    // sender. Call before the first Append.
    void UseOutbox(std::shared_ptr<EventOutbox> outbox, bool queue);
    // Opens the file for appending; any thread. Append opens it too when needed.
    bool Open();
    void Append(const std::string& service, const std::string& kind, const std::string& name,
                const EventParameters& parameters);

    const std::string& installId() const { return _installId; }
    const std::string& sessionId() const { return _sessionId; }
    const std::filesystem::path& path() const { return _path; }
    size_t pendingLines() const;

private:
    bool OpenLocked();
    bool WriteLocked(const std::string& line);
    void FlushLocked();
    void WarnOnce(const std::string& why);

    const std::filesystem::path _path;
    const size_t _maxPendingLines;
    const std::string _installId;
    const std::string _sessionId;
    std::shared_ptr<EventOutbox> _outbox;
    bool _queue = false;
    int64_t _memorySequence = 1;
    mutable std::mutex _lock;
    int _fd = -1;
    std::deque<std::string> _pending;
    size_t _frontWritten = 0;  // bytes of the first pending line already in the file
    bool _warned = false;
    bool _warnedDrop = false;
};

}  // namespace engine
