/*
 * Keeps one process-wide spdlog logger and maps the engine's levels and level names onto the
 * library's. A line that passes the level check goes through Printable, then to the console and to
 * each descriptor sink added so far. Dropping a descriptor sink is what closes its file.
 */
#include "platform/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unistd.h>

namespace engine {

namespace {

spdlog::level::level_enum LibraryLevel(Log::Level level) {
    switch (level) {
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}

// Writes to a descriptor the caller opened (owner-only, never through a link);
// a failed write (a full disk) loses that line and nothing else.
class DescriptorSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit DescriptorSink(int fd) : _fd(fd) {}
    ~DescriptorSink() override { ::close(_fd); }

protected:
    // The base class holds its mutex during this call, so lines from several threads do not mix.
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        const char* data = formatted.data();
        size_t left = formatted.size();
        while (left > 0) {
            // write may take only part of the line: if it accepts 60 of 100 bytes, the next pass
            // sends the other 40.
            const ssize_t n = ::write(_fd, data, left);
            // Interrupted by a signal before anything was written, so the same bytes are tried
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            data += n;
            left -= static_cast<size_t>(n);
        }
    }
    // Nothing is buffered here; each line has already been handed to write.
    void flush_() override {}

private:
    int _fd;
};

}  // namespace

spdlog::logger& Log::Logger() {
    // Built on the first call, and by one thread only, as the language guarantees for a local
    // static.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto created = std::make_shared<spdlog::logger>("splashrun", console);
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        created->set_level(spdlog::level::info);
        created->flush_on(spdlog::level::warn);
        return created;
    }();
    return *logger;
}

bool Log::Enabled(Level level) { return Logger().should_log(LibraryLevel(level)); }

// The text is passed as an argument, not as the format, so braces in it are printed as they are.
void Log::WriteLine(Level level, std::string_view line) { Logger().log(LibraryLevel(level), "{}", Printable(line)); }

bool Log::SetLevel(std::string_view level) {
    if (level == "info") Logger().set_level(spdlog::level::info);
    else if (level == "warning") Logger().set_level(spdlog::level::warn);
    else if (level == "error") Logger().set_level(spdlog::level::err);
    else if (level == "off") Logger().set_level(spdlog::level::off);
    else return false;
    return true;
}

void Log::AlsoWriteTo(int fd) {
    auto sink = std::make_shared<DescriptorSink>(fd);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Logger().sinks().push_back(sink);
}

void Log::StopWritingFiles() {
    auto& sinks = Logger().sinks();
    // The cast gives null for the console sink, which therefore stays.
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(),
                               [](const spdlog::sink_ptr& sink) { return dynamic_cast<DescriptorSink*>(sink.get()); }),
                sinks.end());
}

}  // namespace engine
