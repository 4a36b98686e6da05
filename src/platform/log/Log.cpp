#include "platform/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

spdlog::logger& Log::Logger() {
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

bool Log::SetLevel(std::string_view level) {
    if (level == "info") Logger().set_level(spdlog::level::info);
    else if (level == "warning") Logger().set_level(spdlog::level::warn);
    else if (level == "error") Logger().set_level(spdlog::level::err);
    else if (level == "off") Logger().set_level(spdlog::level::off);
    else return false;
    return true;
}

void Log::AlsoWriteTo(const std::string& path) {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Logger().sinks().push_back(sink);
}

}  // namespace engine
