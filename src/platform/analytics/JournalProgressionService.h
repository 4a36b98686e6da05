/*
 * Adapts the progression interface to a journal; it keeps no state besides the pointer, so its
 * calls don't depend on one another's order.
 */
#pragma once
// The embedded progression service: every event becomes a journal line.
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/ProgressionService.h"

#include <memory>

namespace engine {

class JournalProgressionService final : public ProgressionService {
public:
    // The journal must not be null, as the event methods use it unchecked.
    explicit JournalProgressionService(std::shared_ptr<AnalyticsJournal> journal) : _journal(std::move(journal)) {}

    void Initialize() override;
    void NewProgressionEvent(Status status, const std::vector<std::string>& progressions, int score) override;
    void NewResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;

private:
    // Shared ownership keeps the journal alive as long as this service.
    std::shared_ptr<AnalyticsJournal> _journal;
};

}  // namespace engine
