/*
 * Load reads the settings from a JSON file, Validate checks their content, and one stored object
 * holds them for the run. Load reports values of the wrong JSON type but does not judge the text
 * of the endpoint or table, so Validate belongs after the last source has been applied and before
 * SetCurrent. Problems are collected as text and the affected setting falls back to a usable
 * value.
 */
#include "platform/analytics/AnalyticsSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

namespace engine {

namespace {

AnalyticsSettings& Stored() {
    static AnalyticsSettings settings;
    return settings;
}

// The table name goes into the INSERT statement, so only plain identifiers pass.
bool IsTableName(const std::string& name) {
    // The whole text must fit, with at most one dot: "events" and "splashrun.events" pass;
    // "a.b.c", "my-table" and an empty name do not.
    static const std::regex identifier(R"([A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?)");
    return std::regex_match(name, identifier);
}

bool IsHttpUrl(const std::string& url) {
    // A host is required, and a query is accepted only after a slash: host/?a=1 fits, host?a=1
    // does not.
    static const std::regex http(R"(https?://[^\s/?#]+(/[^\s]*)?)", std::regex::icase);
    return std::regex_match(url, http);
}

}  // namespace

// Unknown text leaves `format` as it was, so a bad value keeps the default. Case matters.
bool AnalyticsSettings::ParseFormat(const std::string& text, Format& format) {
    if (text == "json") format = Format::Json;
    else if (text == "clickhouse") format = Format::ClickHouse;
    else return false;
    return true;
}

AnalyticsSettings AnalyticsSettings::Load(const std::filesystem::path& file, std::vector<std::string>& problems) {
    AnalyticsSettings settings;
    std::ifstream in(file);
    // A file that cannot be opened is no problem to report: the defaults apply.
    if (!in) return settings;
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
    // the same message as a wrong root.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) {
        problems.push_back(fmt::format("{}: expected a JSON object such as {{\"analytics-endpoint\": "
                                       "\"https://...\"}}; the file is ignored",
                                       file.string()));
        return settings;
    }
    // True only when a text was read, so the format is parsed only then. An absent key is passed
    // over silently.
    auto text = [&](const char* key, std::string& into) {
        if (!root.contains(key)) return false;
        if (root[key].is_string()) {
            into = root[key].get<std::string>();
            return true;
        }
        problems.push_back(fmt::format("{}: \"{}\": expected a text", file.string(), key));
        return false;
    };
    auto count = [&](const char* key, int64_t& into) {
        if (!root.contains(key)) return;
        // 0, -5, 2.0 and "10" are all reported and leave the default in place.
        if (root[key].is_number_integer() && root[key].get<int64_t>() > 0) into = root[key].get<int64_t>();
        else problems.push_back(fmt::format("{}: \"{}\": expected a positive whole number", file.string(), key));
    };
    text("analytics-endpoint", settings.endpoint);
    std::string format;
    if (text("analytics-format", format) && !ParseFormat(format, settings.format))
        problems.push_back(fmt::format("{}: \"analytics-format\": expected \"json\" or \"clickhouse\"", file.string()));
    text("analytics-table", settings.table);
    count("analytics-outbox-max-events", settings.maxEvents);
    count("analytics-outbox-max-bytes", settings.maxBytes);
    return settings;
}

void AnalyticsSettings::Validate(std::vector<std::string>& problems) {
    if (!endpoint.empty() && !IsHttpUrl(endpoint)) {
        problems.push_back(fmt::format("analytics endpoint \"{}\": expected an http:// or https:// URL; "
                                       "events stay on the device",
                                       endpoint));
        endpoint.clear();
    }
    // Checked whatever the format is. The default name goes back in so that no statement is built
    // from the bad one, and the empty endpoint makes Delivers false.
    if (!IsTableName(table)) {
        problems.push_back(fmt::format("analytics table \"{}\": expected a name such as {}; events stay on the device",
                                       table, DEFAULT_TABLE));
        table = DEFAULT_TABLE;
        endpoint.clear();
    }
}

const AnalyticsSettings& AnalyticsSettings::Current() { return Stored(); }
void AnalyticsSettings::SetCurrent(AnalyticsSettings settings) { Stored() = std::move(settings); }

}  // namespace engine
