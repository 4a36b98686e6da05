#pragma once
// Where analytics events go beyond analytics.jsonl: an endpoint, its format
// and the outbox bounds. Read from "settings.json" in the data directory; the
// command line overrides the file. No endpoint: nothing leaves the device.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsSettings {
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* DEFAULT_TABLE = "splashrun.events";
    static constexpr int64_t DEFAULT_MAX_EVENTS = 100000;
    static constexpr int64_t DEFAULT_MAX_BYTES = 64ll * 1024 * 1024;

    enum class Format { Json, ClickHouse };

    std::string endpoint;            // http:// or https:// URL; empty: no delivery
    Format format = Format::Json;
    std::string table = DEFAULT_TABLE;  // ClickHouse table, [database.]name
    int64_t maxEvents = DEFAULT_MAX_EVENTS;  // outbox bound, oldest dropped beyond it
    int64_t maxBytes = DEFAULT_MAX_BYTES;

    bool Delivers() const { return !endpoint.empty(); }

    // Reads `file` when it exists; each bad key is one line in `problems`
    // (file, key, what was expected) and keeps its default.
    static AnalyticsSettings Load(const std::filesystem::path& file, std::vector<std::string>& problems);
    // Checks what any source set; an invalid endpoint or table is a problem and turns delivery off.
    void Validate(std::vector<std::string>& problems);
    static bool ParseFormat(const std::string& text, Format& format);

    // The settings of this run, set by the app (the default, no delivery, until then).
    static const AnalyticsSettings& Current();
    static void SetCurrent(AnalyticsSettings settings);
};

}  // namespace engine
