#include "platform/analytics/AnalyticsJournal.h"

#include "platform/analytics/InstallIdentity.h"
#include "platform/clock/DeviceClock.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string UtcNow() {
    const long long ms = DeviceClock::EpochMilliseconds();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
}

nlohmann::ordered_json Encode(const EventParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventParameter& p : parameters) {
        nlohmann::ordered_json entry;
        entry["key"] = p.key;
        if (const int* i = std::get_if<int>(&p.value)) {
            entry["type"] = "integer";
            entry["value"] = *i;
        } else if (const float* f = std::get_if<float>(&p.value)) {
            entry["type"] = "float";
            entry["value"] = *f;
        } else {
            entry["type"] = "text";
            entry["value"] = std::get<std::string>(p.value);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

// A run that stopped mid-line (a full disk, a kill) left a line without its end;
// appending after it would join two events into one broken line. Cut the file
// back to its last whole line first.
void CutTornLine(int fd, const std::filesystem::path& path) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size == 0) return;
    char last = '\n';
    if (pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n') return;
    off_t keep = 0;
    char buffer[4096];
    for (off_t end = info.st_size; end > 0 && keep == 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t n = pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (n <= 0) return;
        for (ssize_t i = n - 1; i >= 0; --i) {
            if (buffer[i] == '\n') {
                keep = start + i + 1;
                break;
            }
        }
        end = start;
    }
    if (ftruncate(fd, keep) == 0)
        Log::Warning("Analytics: {} ended in a torn line; cut {} bytes back to the last whole line", path.string(),
                     info.st_size - keep);
}

int OpenJournal(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) CutTornLine(fd, path);
    return fd;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path path, size_t maxPendingLines)
    : _path(std::move(path)),
      _maxPendingLines(maxPendingLines),
      _installId(InstallIdentity::InstallId()),
      _sessionId(InstallIdentity::NewSessionId()) {}

void AnalyticsJournal::UseOutbox(std::shared_ptr<EventOutbox> outbox, bool queue) {
    _outbox = std::move(outbox);
    _queue = _outbox && queue;
}

AnalyticsJournal::~AnalyticsJournal() {
    std::lock_guard<std::mutex> guard(_lock);
    if (_fd >= 0) ::close(_fd);
}

bool AnalyticsJournal::Open() {
    if (_path.empty()) return false;
    // Open outside the lock so a slow disk never holds up a frame's Append.
    const int fd = OpenJournal(_path);
    const int openError = errno;
    std::lock_guard<std::mutex> guard(_lock);
    if (fd < 0) {
        WarnOnce(std::strerror(openError));
        return false;
    }
    if (_fd >= 0) {
        ::close(fd);
    } else {
        _fd = fd;
        // Any half line was cut off at the open: the front line is written whole again.
        _frontWritten = 0;
        FlushLocked();
    }
    return true;
}

void AnalyticsJournal::Append(const std::string& service, const std::string& kind, const std::string& name,
                              const EventParameters& parameters) {
    nlohmann::ordered_json record;
    record["service"] = service;
    record["kind"] = kind;
    record["name"] = name;
    record["parameters"] = Encode(parameters);
    record["time"] = UtcNow();
    record["install"] = _installId;
    record["session"] = _sessionId;
    const int64_t sequence = _outbox ? _outbox->NextSequence() : _memorySequence++;
    record["event_id"] = fmt::format("{}-{}", _installId, sequence);
    std::string line = record.dump();
    if (_queue) _outbox->Add(sequence, line);
    line += "\n";

    std::lock_guard<std::mutex> guard(_lock);
    if (_pending.size() >= _maxPendingLines && _pending.size() > 1) {
        // A line already half in the file must be finished, so the next one goes.
        _pending.erase(_frontWritten > 0 ? _pending.begin() + 1 : _pending.begin());
        if (!_warnedDrop && !_path.empty()) {
            _warnedDrop = true;
            Log::Warning("Analytics: more than {} events wait for {}; the oldest are dropped", _maxPendingLines,
                         _path.string());
        }
    }
    _pending.push_back(std::move(line));
    if (_path.empty()) return;
    if (_fd < 0 && !OpenLocked()) return;
    FlushLocked();
}

size_t AnalyticsJournal::pendingLines() const {
    std::lock_guard<std::mutex> guard(_lock);
    return _pending.size();
}

bool AnalyticsJournal::OpenLocked() {
    _fd = OpenJournal(_path);
    if (_fd < 0) WarnOnce(std::strerror(errno));
    else _frontWritten = 0;
    return _fd >= 0;
}

void AnalyticsJournal::FlushLocked() {
    while (!_pending.empty() && _fd >= 0) {
        if (!WriteLocked(_pending.front())) {
            // Reopened at the next event: the disk may have room again, or the
            // file may be back.
            ::close(_fd);
            _fd = -1;
            return;
        }
        _pending.pop_front();
        _frontWritten = 0;
    }
}

bool AnalyticsJournal::WriteLocked(const std::string& line) {
    // A short write is continued here; after a failed one the file is reopened,
    // which cuts the half line off, and the line is written whole again.
    while (_frontWritten < line.size()) {
        const ssize_t n = ::write(_fd, line.data() + _frontWritten, line.size() - _frontWritten);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            WarnOnce(n < 0 ? std::strerror(errno) : "nothing was written");
            return false;
        }
        _frontWritten += static_cast<size_t>(n);
    }
    return true;
}

void AnalyticsJournal::WarnOnce(const std::string& why) {
    if (_warned) return;
    _warned = true;
    Log::Warning("Analytics: cannot write {} ({}); events are kept in memory and written once it can be",
                 _path.string(), why);
}

}  // namespace engine
