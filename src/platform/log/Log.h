#pragma once
// The engine's log: information, warning and error lines to the console and,
// once a data directory is known, to a log file beside the save store.
// The logging library stays in Log.cpp: a call site formats its line and
// hands over the text, so no caller compiles the library's templates.
#include "platform/log/Printable.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, std::forward<Args>(args)...);
    }

    // "info", "warning", "error" or "off"; returns false for an unknown name.
    static bool SetLevel(std::string_view level);
    // Adds a file sink on an open descriptor, which the log then owns; the console sink stays.
    static void AlsoWriteTo(int fd);
    // Drops the file sinks, closing their files.
    static void StopWritingFiles();
    static spdlog::logger& Logger();

private:
    static bool Enabled(Level level);
    // Every line passes through Printable: values from data files reach the log verbatim otherwise.
    static void WriteLine(Level level, std::string_view line);

    template <typename... Args>
    static void Write(Level level, fmt::format_string<Args...> format, Args&&... args) {
        if (!Enabled(level)) return;
        WriteLine(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
