/*
 * Turns a batch of journal lines into the body of a ClickHouse INSERT, one JSON row per line, and
 * interprets the server's answer. The constructor fixes the statement in the URL, Encode builds
 * the body through Row, and Judge refines the general verdict by ClickHouse's error code. Row
 * flattens an event: its parameters become three parallel arrays and its time becomes numbers.
 */
#include "platform/analytics/ClickHouseDeliveryFormat.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <regex>

namespace engine {

namespace {

// ClickHouse's own error codes in "Code: N" of an error answer.
constexpr int UNKNOWN_TABLE = 60;
constexpr int UNKNOWN_DATABASE = 81;
// Codes of input that cannot be read as the table's rows.
constexpr int UNPARSABLE_INPUT[] = {6, 26, 27, 38, 41, 53, 72, 117};

std::string UrlEncode(const std::string& text) {
    std::string out;
    // Read as unsigned, because isalnum is undefined for negative values and a byte above 127 must
    // give exactly two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

int ErrorCode(const std::string& body) {
    static const std::regex code(R"(^Code: (\d+))");
    std::smatch match;
    // 0 means no code was found; it is in none of the lists above, so the general verdict stands.
    return std::regex_search(body, match, code) ? std::stoi(match[1]) : 0;
}

// "2026-12-23T19:57:16.375Z" as seconds and milliseconds since the epoch.
void ParseTime(const std::string& text, int64_t& seconds, int& milliseconds) {
    std::tm utc{};
    int ms = 0;
    seconds = 0;
    milliseconds = 0;
    // Unless all seven numbers are read, both results stay 0. The fraction is read as a whole
    // number, so .375 gives 375 only because the journal writes three digits; .5 would give 5.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &ms) != 7)
        return;
    // A tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. timegm then
    // reads it as UTC, whatever the device's time zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    seconds = static_cast<int64_t>(timegm(&utc));
    milliseconds = ms;
}

}  // namespace

// An endpoint that already has a query is extended with "&", which keeps its own parameters. The
// statement is encoded as a single value, with spaces as %20.
ClickHouseDeliveryFormat::ClickHouseDeliveryFormat(std::string endpoint, std::string table)
    : _url(endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&") + "query=" +
           UrlEncode("INSERT INTO " + table + " FORMAT JSONEachRow") +
           // Rows from a newer game with more fields still go into an older table.
           "&input_format_skip_unknown_fields=1") {}

std::string ClickHouseDeliveryFormat::Row(const std::string& line, int64_t sequence, int64_t dropped) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    // The empty result tells Encode to leave this line out, so one unreadable line does not hold
    // back the rest of the batch.
    if (!event.is_object()) return {};
    nlohmann::json row;
    row["event_id"] = event.value("event_id", "");
    row["install"] = event.value("install", "");
    row["session"] = event.value("session", "");
    row["seq"] = sequence;
    row["service"] = event.value("service", "");
    row["kind"] = event.value("kind", "");
    row["name"] = event.value("name", "");
    int64_t seconds = 0;
    int milliseconds = 0;
    ParseTime(event.value("time", ""), seconds, milliseconds);
    row["time"] = seconds;
    row["time_ms"] = milliseconds;
    // Each parameter adds one entry to all three, with a filler for a missing part, so the same
    // index describes the same parameter in each.
    nlohmann::json keys = nlohmann::json::array(), types = nlohmann::json::array(), values = nlohmann::json::array();
    if (event.contains("parameters") && event["parameters"].is_array()) {
        for (const auto& p : event["parameters"]) {
            keys.push_back(p.value("key", ""));
            types.push_back(p.value("type", ""));
            const auto& value = p.contains("value") ? p["value"] : nlohmann::json();
            // Values of different types share one array of texts: 12 becomes "12", while a text
            // goes in as it is, since dump would put quotes around it.
            values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    row["param_keys"] = std::move(keys);
    row["param_types"] = std::move(types);
    row["param_values"] = std::move(values);
    row["dropped"] = dropped;
    return row.dump();
}

std::string ClickHouseDeliveryFormat::Encode(const EventOutbox::Batch& batch) const {
    std::string body;
    // An estimate that spares most regrowth; the body may still exceed it.
    body.reserve(batch.bytes + batch.bodies.size() * 64);
    for (size_t i = 0; i < batch.bodies.size(); ++i) {
        // The dropped count belongs to the batch, so it goes with the first line alone; on each
        // row, a sum would count it repeatedly.
        const std::string row = Row(batch.bodies[i], batch.sequences[i], i == 0 ? batch.dropped : 0);
        if (row.empty()) continue;
        body += row;
        body += '\n';
    }
    return body;
}

DeliveryFormat::Judgement ClickHouseDeliveryFormat::Judge(const HttpResponse& response) const {
    Judgement judgement = DeliveryFormat::Judge(response);
    const int code = ErrorCode(response.body);
    if (response.status == 404 && (code == UNKNOWN_TABLE || code == UNKNOWN_DATABASE)) {
        // A missing table or database can still be created, so the events are kept for another
        // try.
        judgement.verdict = Verdict::RetryLater;
        judgement.reason += " (create the table with tools/analytics/clickhouse-schema.sql)";
    } else if (response.status == 500 &&
               std::find(std::begin(UNPARSABLE_INPUT), std::end(UNPARSABLE_INPUT), code) != std::end(UNPARSABLE_INPUT)) {
        // The same rows would be refused again, so the batch is set aside instead of being
        // retried.
        judgement.verdict = Verdict::SetAside;
    }
    return judgement;
}

}  // namespace engine
