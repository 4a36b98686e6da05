#pragma once
// What an analytics event carries: named values of three types, in the order
// the dashboards list them.
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, float, std::string>;

struct EventParameter {
    std::string key;
    AnalyticsValue value;
    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace engine
