/*
 * Queues events in SQLite and holds them in memory while a write is refused. Adding first retries
 * what waits in memory, then stores the new event and trims the oldest beyond the limits. A reader
 * takes a batch without removing it, and later either acknowledges it or sets it aside. One mutex
 * guards the connection, the counters and the memory queue, because the connection is opened
 * without SQLite's own locking. Methods ending in Locked expect that mutex to be held, except
 * while Open is still building the object.
 */
#include "platform/analytics/EventOutbox.h"

#include "platform/clock/DeviceClock.h"
#include "platform/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr const char* NEXT_SEQUENCE_KEY = "next_sequence";
constexpr const char* DROPPED_KEY = "dropped";

// The sequence is the rowid of events, so reading in order needs no extra index and a repeated
// number collides instead of making a second row.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY, body TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS set_aside (id INTEGER PRIMARY KEY AUTOINCREMENT, first_seq INTEGER NOT NULL,"
    " last_seq INTEGER NOT NULL, events INTEGER NOT NULL, error TEXT NOT NULL, bodies TEXT NOT NULL);";

// One statement, prepared per use and always finalised.
class Statement {
public:
    // If preparing fails the pointer stays null and Step reports SQLITE_ERROR, so callers need to
    // check only the step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // The text is not copied: it must live until the statement has stepped.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    int Step() { return _statement ? sqlite3_step(_statement) : SQLITE_ERROR; }
    bool Done() { return Step() == SQLITE_DONE; }
    int64_t Integer(int column) { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

// 1700000000000 ms gives 1700000000000000, so each millisecond between two starts leaves room for
// 1000 numbers.
int64_t ClockSequenceStart() { return DeviceClock::EpochMilliseconds() * 1000; }

}  // namespace

std::shared_ptr<EventOutbox> EventOutbox::Open(const fs::path& file, Limits limits) {
    std::string why;
    if (!file.empty()) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
        // Wrapped before the code is checked, since SQLite can hand back a connection even when
        // opening fails, and the destructor must close it.
        std::shared_ptr<EventOutbox> outbox(new EventOutbox(db, file, limits, true));
        if (code == SQLITE_OK && outbox->PrepareSchema(why)) return outbox;
        if (why.empty()) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
    sqlite3* memory = nullptr;
    sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::shared_ptr<EventOutbox> outbox(new EventOutbox(memory, file, limits, false));
    std::string memoryError;
    // A failure here is not reported: without the prepared insert, StoreLocked returns false and
    // events stay in the memory queue.
    outbox->PrepareSchema(memoryError);
    if (!file.empty()) {
        // This uses up the single warning, so later store failures in this outbox are silent.
        outbox->WarnOnce(fmt::format("cannot open {} ({})", file.string(), why));
    }
    return outbox;
}

EventOutbox::EventOutbox(sqlite3* db, fs::path file, Limits limits, bool persistent)
    : _db(db), _file(std::move(file)), _limits(limits), _persistent(persistent) {}

EventOutbox::~EventOutbox() {
    // SQLite refuses to close a connection that still has an unfinalised statement, so the insert
    // goes first.
    sqlite3_finalize(_insert);
    sqlite3_close(_db);
}

bool EventOutbox::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool EventOutbox::PrepareSchema(std::string& error) {
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    // NORMAL in WAL mode: a committed event survives the game being killed;
    // only a power cut may take the last few, which is no worse than the phone's own logs.
    if (_persistent && (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL"))) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    if (!Exec(SCHEMA)) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    // Events left by an earlier run are counted in, so the sender sees them as pending at once.
    Statement totals(_db, "SELECT count(*), coalesce(sum(length(body)), 0) FROM events");
    if (totals.Step() != SQLITE_ROW) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    _storedEvents = totals.Integer(0);
    _storedBytes = totals.Integer(1);
    _pending = _storedEvents;
    if (sqlite3_prepare_v3(_db, "INSERT OR IGNORE INTO events (seq, body) VALUES (?1, ?2)", -1,
                           SQLITE_PREPARE_PERSISTENT, &_insert, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    if (_persistent) {
        // A new file has no stored number and reads as 0, so numbering starts at 1. The two values
        // start equal, which makes the first NextSequence call reserve a block before it hands
        // anything out.
        _nextSequence = std::max<int64_t>(1, MetaLocked(NEXT_SEQUENCE_KEY));
        _reservedUntil = _nextSequence;
    } else {
        _nextSequence = ClockSequenceStart();
        _reservedUntil = std::numeric_limits<int64_t>::max();
    }
    return true;
}

int64_t EventOutbox::MetaLocked(const char* key) const {
    Statement read(_db, "SELECT value FROM meta WHERE key = ?1");
    const std::string name(key);  // bound without a copy: it must outlive the step
    read.Bind(1, name);
    return read.Step() == SQLITE_ROW ? read.Integer(0) : 0;
}

bool EventOutbox::SetMetaLocked(const char* key, int64_t value) {
    Statement write(_db, "INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    const std::string name(key);
    write.Bind(1, name).Bind(2, value);
    return write.Done();
}

int64_t EventOutbox::NextSequence() {
    std::lock_guard<std::mutex> guard(_lock);
    // With a new file the first call stores 1001 and returns 1; numbers up to 1000 then need no
    // write, and the call that returns 1001 first stores 2001. A crash after 5 resumes at 1001, so
    // 6 to 1000 are never used.
    if (_nextSequence >= _reservedUntil) {
        const int64_t until = _nextSequence + SEQUENCE_BLOCK;
        if (SetMetaLocked(NEXT_SEQUENCE_KEY, until)) {
            _reservedUntil = until;
        } else {
            // Numbers that cannot be made durable could come back next run:
            // count from the clock instead, far above any stored block.
            WarnOnce(fmt::format("cannot keep the event sequence in {} ({})", _file.string(), sqlite3_errmsg(_db)));
            _nextSequence = std::max(_nextSequence, ClockSequenceStart());
            _reservedUntil = std::numeric_limits<int64_t>::max();
        }
    }
    return _nextSequence++;
}

void EventOutbox::Add(int64_t sequence, const std::string& body) {
    std::lock_guard<std::mutex> guard(_lock);
    FlushWaitingLocked();
    // An event may not overtake those still waiting: if the flush left any, this one joins the end
    // of the queue without trying the file.
    if (_waiting.empty() && StoreLocked(sequence, body)) {
        EnforceLimitsLocked();
        return;
    }
    WarnOnce(fmt::format("cannot store events in {} ({})", _file.empty() ? "memory" : _file.string(),
                         sqlite3_errmsg(_db)));
    _waiting.emplace_back(sequence, body);
    _waitingBytes += static_cast<int64_t>(body.size());
    ++_pending;
    EnforceLimitsLocked();
}

bool EventOutbox::StoreLocked(int64_t sequence, const std::string& body) {
    // Prepared once: this runs on the main thread for every event.
    if (!_insert) return false;
    sqlite3_bind_int64(_insert, 1, sequence);
    sqlite3_bind_text(_insert, 2, body.data(), static_cast<int>(body.size()), SQLITE_STATIC);
    const int code = sqlite3_step(_insert);
    // Reset readies the statement for the next event and ends its hold on the database; clearing
    // the bindings drops the pointer into the caller's body.
    sqlite3_reset(_insert);
    sqlite3_clear_bindings(_insert);
    if (code != SQLITE_DONE) return false;
    // A sequence already stored is ignored by the insert; that counts as success but must not
    // raise the totals.
    if (sqlite3_changes(_db) == 0) return true;
    ++_storedEvents;
    _storedBytes += static_cast<int64_t>(body.size());
    ++_pending;
    return true;
}

void EventOutbox::FlushWaitingLocked() {
    // Goes oldest first and stops at the first refusal, so the order is kept and the rest stay
    // queued.
    while (!_waiting.empty()) {
        auto& [sequence, body] = _waiting.front();
        --_pending;  // StoreLocked counts it again
        if (!StoreLocked(sequence, body)) {
            ++_pending;
            return;
        }
        _waitingBytes -= static_cast<int64_t>(body.size());
        _waiting.pop_front();
    }
}

void EventOutbox::EnforceLimitsLocked() {
    auto over = [&] {
        const int64_t events = _storedEvents + static_cast<int64_t>(_waiting.size());
        // The last remaining event is kept even if it alone exceeds maxBytes. With maxEvents 3 and
        // 4 held, one goes.
        return events > 1 && (events > _limits.maxEvents || _storedBytes + _waitingBytes > _limits.maxBytes);
    };
    if (!over()) return;
    int64_t droppedNow = 0;
    // The deletes and the new drop count share one transaction, so a crash between them does not
    // lose events without counting them.
    Exec("BEGIN IMMEDIATE");
    while (over() && _storedEvents > 0) {
        Statement oldest(_db, "SELECT seq, length(body) FROM events ORDER BY seq LIMIT 1");
        if (oldest.Step() != SQLITE_ROW) break;
        Statement remove(_db, "DELETE FROM events WHERE seq = ?1");
        remove.Bind(1, oldest.Integer(0));
        if (!remove.Done()) break;
        --_storedEvents;
        _storedBytes -= oldest.Integer(1);
        --_pending;
        ++droppedNow;
    }
    // What waits in memory is newer than anything stored, so it goes last.
    while (over() && !_waiting.empty()) {
        _waitingBytes -= static_cast<int64_t>(_waiting.front().second.size());
        _waiting.pop_front();
        --_pending;
        ++droppedNow;
    }
    SetMetaLocked(DROPPED_KEY, MetaLocked(DROPPED_KEY) + droppedNow);
    Exec("COMMIT");
}

EventOutbox::Batch EventOutbox::Read(size_t maxEvents, size_t maxBytes) {
    std::lock_guard<std::mutex> guard(_lock);
    FlushWaitingLocked();
    Batch batch;
    Statement read(_db, "SELECT seq, body FROM events ORDER BY seq LIMIT ?1");
    read.Bind(1, static_cast<int64_t>(maxEvents));
    while (read.Step() == SQLITE_ROW) {
        std::string body = read.Text(1);
        // With maxBytes 100 and bodies of 60, 30 and 20, the third would make 110, so two are
        // returned. A first body of 250 is returned alone, or it would block the queue for good.
        if (!batch.empty() && batch.bytes + body.size() > maxBytes) break;
        batch.bytes += body.size();
        batch.sequences.push_back(read.Integer(0));
        batch.bodies.push_back(std::move(body));
    }
    if (!batch.empty()) batch.dropped = MetaLocked(DROPPED_KEY);
    return batch;
}

void EventOutbox::Acknowledge(const Batch& batch) {
    std::lock_guard<std::mutex> guard(_lock);
    Exec("BEGIN IMMEDIATE");
    RemoveLocked(batch);
    // Subtracts what was reported instead of clearing: if the batch carried 7 and 3 more were
    // dropped while it was in flight, 10 becomes 3 for the next batch.
    if (batch.dropped > 0) SetMetaLocked(DROPPED_KEY, std::max<int64_t>(0, MetaLocked(DROPPED_KEY) - batch.dropped));
    CommitOrRecountLocked();
}

void EventOutbox::SetAside(const Batch& batch, const std::string& error) {
    if (batch.empty()) return;
    std::string bodies;
    for (const std::string& body : batch.bodies) bodies += body + "\n";
    std::lock_guard<std::mutex> guard(_lock);
    // Kept aside and removed in one transaction, so a crash leaves them in exactly one place.
    Exec("BEGIN IMMEDIATE");
    Statement keep(_db, "INSERT INTO set_aside (first_seq, last_seq, events, error, bodies) VALUES (?1, ?2, ?3, ?4, ?5)");
    keep.Bind(1, batch.sequences.front())
        .Bind(2, batch.sequences.back())
        .Bind(3, static_cast<int64_t>(batch.sequences.size()))
        .Bind(4, error)
        .Bind(5, bodies);
    keep.Done();
    // Keeps the newest batches by id: with a highest id of 250, ids up to 150 go and 151 to 250
    // stay.
    Statement trim(_db, "DELETE FROM set_aside WHERE id <= (SELECT max(id) FROM set_aside) - ?1");
    trim.Bind(1, MAX_SET_ASIDE_BATCHES);
    trim.Done();
    // The drop count is left alone, because the server never took the batch that carried it.
    RemoveLocked(batch);
    CommitOrRecountLocked();
}

void EventOutbox::RemoveLocked(const Batch& batch) {
    for (size_t i = 0; i < batch.sequences.size(); ++i) {
        Statement remove(_db, "DELETE FROM events WHERE seq = ?1");
        remove.Bind(1, batch.sequences[i]);
        // The limits may have dropped a row while its batch was being sent; then nothing is
        // deleted here, and the counters, already lowered, stay as they are.
        if (remove.Done() && sqlite3_changes(_db) > 0) {
            --_storedEvents;
            _storedBytes -= static_cast<int64_t>(batch.bodies[i].size());
            --_pending;
        }
    }
}

void EventOutbox::CommitOrRecountLocked() {
    if (Exec("COMMIT")) return;
    // Still stored, so still counted: they are sent again and deduplicated.
    Exec("ROLLBACK");
    // RemoveLocked has already lowered the counters and the rollback brought the rows back, so the
    // totals are read anew. The memory queue was untouched and is added on top.
    Statement totals(_db, "SELECT count(*), coalesce(sum(length(body)), 0) FROM events");
    if (totals.Step() != SQLITE_ROW) return;
    _storedEvents = totals.Integer(0);
    _storedBytes = totals.Integer(1);
    _pending = _storedEvents + static_cast<int64_t>(_waiting.size());
}

int64_t EventOutbox::dropped() const {
    std::lock_guard<std::mutex> guard(_lock);
    return MetaLocked(DROPPED_KEY);
}

int64_t EventOutbox::setAsideBatches() const {
    std::lock_guard<std::mutex> guard(_lock);
    Statement count(_db, "SELECT count(*) FROM set_aside");
    return count.Step() == SQLITE_ROW ? count.Integer(0) : 0;
}

void EventOutbox::WarnOnce(const std::string& what) {
    if (_warned) return;
    _warned = true;
    Log::Warning("Analytics outbox: {}; events wait in memory (at most {}) until they can be stored", what,
                 _limits.maxEvents);
}

}  // namespace engine
