#pragma once
// Events waiting to be delivered, in their own SQLite file in the data
// directory (WAL). The game adds on the main thread; the sender reads batches
// oldest first and removes them only once the server acknowledged them, so a
// crash or a kill at any moment loses nothing (a batch sent but not yet
// removed is sent again and deduplicated by its event ids). Bounded by count
// and bytes: beyond either, the oldest go and are counted as dropped.
// Also keeps the per-install sequence behind every event id.
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class EventOutbox {
public:
    static constexpr const char* FILE_NAME = "analytics-outbox.sqlite3";
    // Sequence numbers are made durable a block at a time; a crash skips the rest of a block.
    static constexpr int64_t SEQUENCE_BLOCK = 1000;
    static constexpr int64_t MAX_SET_ASIDE_BATCHES = 100;

    struct Limits {
        int64_t maxEvents = 100000;
        int64_t maxBytes = 64ll * 1024 * 1024;
    };
    struct Batch {
        std::vector<int64_t> sequences;
        std::vector<std::string> bodies;  // one JSON object each
        int64_t dropped = 0;  // events dropped before this batch that the server has not been told of
        size_t bytes = 0;
        bool empty() const { return sequences.empty(); }
    };

    // Never fails: a file that cannot be opened or made gives an outbox in
    // memory (one warning), whose sequence then counts from the clock so ids
    // stay unique across runs. An empty path is memory without a warning.
    static std::shared_ptr<EventOutbox> Open(const std::filesystem::path& file, Limits limits);
    ~EventOutbox();
    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;

    // Any thread. The next number of this install, never handed out before.
    int64_t NextSequence();
    // Any thread. Stored when it returns; when the file refuses (a full disk)
    // the event waits in memory, within the same bounds, and is stored first
    // at the next chance. One warning per run.
    void Add(int64_t sequence, const std::string& body);

    // The oldest events, at most `maxEvents` and about `maxBytes` (at least one).
    Batch Read(size_t maxEvents, size_t maxBytes);
    // The server has them: they go, and so does the drop count they carried.
    void Acknowledge(const Batch& batch);
    // The server refused them for good: kept aside with the reason, out of the way.
    void SetAside(const Batch& batch, const std::string& error);

    int64_t pendingEvents() const { return _pending.load(); }
    int64_t dropped() const;
    int64_t setAsideBatches() const;
    bool persistent() const { return _persistent; }

private:
    EventOutbox(sqlite3* db, std::filesystem::path file, Limits limits, bool persistent);
    bool PrepareSchema(std::string& error);
    bool StoreLocked(int64_t sequence, const std::string& body);
    void FlushWaitingLocked();
    void EnforceLimitsLocked();
    void RemoveLocked(const Batch& batch);
    void CommitOrRecountLocked();
    bool Exec(const char* sql);
    int64_t MetaLocked(const char* key) const;
    bool SetMetaLocked(const char* key, int64_t value);
    void WarnOnce(const std::string& what);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _insert = nullptr;
    const std::filesystem::path _file;
    const Limits _limits;
    const bool _persistent;
    mutable std::mutex _lock;
    int64_t _storedEvents = 0;
    int64_t _storedBytes = 0;
    int64_t _waitingBytes = 0;
    std::deque<std::pair<int64_t, std::string>> _waiting;  // refused by the file, oldest first
    std::atomic<int64_t> _pending{0};
    int64_t _nextSequence = 1;
    int64_t _reservedUntil = 0;  // numbers below this are durable as used
    bool _warned = false;
};

}  // namespace engine
