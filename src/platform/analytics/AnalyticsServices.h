#pragma once
// The two analytics services the game talks to. By default both write to
// analytics.jsonl in the data directory (one session, one journal) and, with
// an endpoint in AnalyticsSettings, also to the outbox that a sender empties
// towards the server; tests install their own.
#include "platform/analytics/EventSender.h"
#include "platform/analytics/EventService.h"
#include "platform/analytics/ProgressionService.h"

#include <functional>
#include <memory>

namespace engine {

struct AnalyticsServices {
    std::unique_ptr<ProgressionService> progression;
    std::unique_ptr<EventService> events;
    // Last, so it stops first: up to EventSender::QUIT_GRACE to deliver what is due.
    std::unique_ptr<EventSender> sender;

    using Factory = std::function<AnalyticsServices()>;
    // nullptr returns to the embedded default.
    static void SetFactory(Factory factory);
    static AnalyticsServices Make();
    // Both services on one journal in DataDirectory::Current() (memory only
    // without one), delivering as AnalyticsSettings::Current() says.
    static AnalyticsServices Embedded();
};

}  // namespace engine
