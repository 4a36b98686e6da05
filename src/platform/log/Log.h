#pragma once
// The engine's log: information, warning and error lines to the console and,
// once a data directory is known, to a log file beside the save store.
#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Logger().info(format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Logger().warn(format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Logger().error(format, std::forward<Args>(args)...);
    }

    // "info", "warning", "error" or "off"; returns false for an unknown name.
    static bool SetLevel(std::string_view level);
    // Adds a file sink; the console sink stays.
    static void AlsoWriteTo(const std::string& path);
    static spdlog::logger& Logger();
};

}  // namespace engine
