#pragma once
// The engine's log: information, warning and error lines to the console and,
// once a data directory is known, to a log file beside the save store.
#include "platform/log/Printable.h"

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(spdlog::level::info, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(spdlog::level::warn, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(spdlog::level::err, format, std::forward<Args>(args)...);
    }

    // "info", "warning", "error" or "off"; returns false for an unknown name.
    static bool SetLevel(std::string_view level);
    // Adds a file sink on an open descriptor, which the log then owns; the console sink stays.
    static void AlsoWriteTo(int fd);
    // Drops the file sinks, closing their files.
    static void StopWritingFiles();
    static spdlog::logger& Logger();

private:
    // Every line passes through Printable: values from data files reach the log verbatim otherwise.
    template <typename... Args>
    static void Write(spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) {
        spdlog::logger& logger = Logger();
        if (!logger.should_log(level)) return;
        logger.log(level, "{}", Printable(fmt::format(format, std::forward<Args>(args)...)));
    }
};

}  // namespace engine
