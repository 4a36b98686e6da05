/*
 * Make returns what an installed factory builds, else the result of Embedded, where both services
 * share one journal. A data directory or an endpoint is enough to open the outbox, but queueing
 * and the sender need the endpoint.
 */
#include "platform/analytics/AnalyticsServices.h"

#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/JournalEventService.h"
#include "platform/analytics/JournalProgressionService.h"
#include "platform/prefs/DataDirectory.h"

namespace engine {

namespace {
AnalyticsServices::Factory& CurrentFactory() {
    static AnalyticsServices::Factory factory;
    return factory;
}
}  // namespace

void AnalyticsServices::SetFactory(Factory factory) { CurrentFactory() = std::move(factory); }

AnalyticsServices AnalyticsServices::Make() {
    if (CurrentFactory()) return CurrentFactory()();
    return Embedded();
}

AnalyticsServices AnalyticsServices::Embedded() {
    const auto& dir = DataDirectory::Current();
    const AnalyticsSettings& settings = AnalyticsSettings::Current();
    auto journal = std::make_shared<AnalyticsJournal>(dir.empty() ? dir : dir / AnalyticsJournal::FILE_NAME);
    AnalyticsServices services;
    // Without delivery the outbox still supplies the journal's sequence numbers; with neither
    // directory nor endpoint the journal counts in memory.
    if (!dir.empty() || settings.Delivers()) {
        auto outbox = EventOutbox::Open(dir.empty() ? dir : dir / EventOutbox::FILE_NAME,
                                        {settings.maxEvents, settings.maxBytes});
        // Comes before the services receive the journal, since an Append must not precede it.
        journal->UseOutbox(outbox, settings.Delivers());
        if (settings.Delivers())
            services.sender = std::make_unique<EventSender>(outbox, DeliveryFormat::For(settings), EventSender::Options{});
    }
    services.progression = std::make_unique<JournalProgressionService>(journal);
    services.events = std::make_unique<JournalEventService>(journal);
    return services;
}

}  // namespace engine
