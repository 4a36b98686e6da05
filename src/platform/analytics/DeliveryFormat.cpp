/*
 * Chooses the delivery format from the settings and turns an HTTP answer into a verdict on the
 * batch, with a reason for the logs. A format may override these default rules.
 */
#include "platform/analytics/DeliveryFormat.h"

#include "platform/analytics/ClickHouseDeliveryFormat.h"
#include "platform/analytics/JsonDeliveryFormat.h"

#include <fmt/format.h>

namespace engine {

namespace {
std::string Excerpt(const std::string& body) {
    // A shorter body is taken whole, and an empty one gives an empty excerpt.
    std::string line = body.substr(0, 300);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}
}  // namespace

DeliveryFormat::Judgement DeliveryFormat::Judge(const HttpResponse& response) const {
    const long status = response.status;
    if (status == 0) return {Verdict::RetryLater, std::nullopt, response.error};
    const std::string reason = fmt::format("HTTP {} {}", status, Excerpt(response.body));
    if (status >= 200 && status < 300) return {Verdict::Delivered, std::nullopt, reason};
    // Tested before the general 4xx range, or a 429 would set the batch aside for good.
    if (status == 429 || status == 503) return {Verdict::RetryLater, response.retryAfter, reason};
    if (status >= 400 && status < 500) return {Verdict::SetAside, std::nullopt, reason};
    return {Verdict::RetryLater, std::nullopt, reason};
}

std::unique_ptr<DeliveryFormat> DeliveryFormat::For(const AnalyticsSettings& settings) {
    if (settings.format == AnalyticsSettings::Format::ClickHouse)
        return std::make_unique<ClickHouseDeliveryFormat>(settings.endpoint, settings.table);
    return std::make_unique<JsonDeliveryFormat>(settings.endpoint);
}

}  // namespace engine
