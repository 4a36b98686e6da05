/*
 * Adds a sink to the engine's logger on construction and removes it on destruction, keeping each
 * message that reaches it in between.
 */
#include "support/LogCapture.h"

#include "platform/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

using namespace engine;

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view that does not outlast the call, so its text is copied.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { Log::Logger().sinks().push_back(_sink); }

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    // Compares pointers, so other captures' sinks stay.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

const std::vector<std::string>& LogCapture::Lines() const { return _sink->lines; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(const std::string& fragment) const {
    return static_cast<int>(std::count_if(_sink->lines.begin(), _sink->lines.end(),
        [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() { _sink->lines.clear(); }
