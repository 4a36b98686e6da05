#pragma once
// The two analytics services the game talks to. By default both write to
// analytics.jsonl in the data directory (one session, one journal); tests
// install their own.
#include "platform/analytics/EventService.h"
#include "platform/analytics/ProgressionService.h"

#include <functional>
#include <memory>

namespace engine {

struct AnalyticsServices {
    std::unique_ptr<ProgressionService> progression;
    std::unique_ptr<EventService> events;

    using Factory = std::function<AnalyticsServices()>;
    // nullptr returns to the embedded default.
    static void SetFactory(Factory factory);
    static AnalyticsServices Make();
    // Both services on one journal in DataDirectory::Current() (memory only without one).
    static AnalyticsServices Embedded();
};

}  // namespace engine
