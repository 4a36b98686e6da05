/*
 * Translates progression and resource calls into named parameters and appends them to the journal
 * at once. Both kinds share the \"progression\" channel argument and differ in the second one,
 * \"progression\" or \"resource\".
 */
#include "platform/analytics/JournalProgressionService.h"

#include <fmt/format.h>

namespace engine {

namespace {
const char* StatusName(ProgressionService::Status status) {
    switch (status) {
        case ProgressionService::Status::Start: return "Start";
        case ProgressionService::Status::Complete: return "Complete";
        // Fail shares the default branch, so every value yields a text.
        default: return "Fail";
    }
}
}  // namespace

void JournalProgressionService::Initialize() {
    // Nothing to wait for: the journal opens its file at the first event.
}

void JournalProgressionService::NewProgressionEvent(Status status, const std::vector<std::string>& progressions,
                                                    int score) {
    EventParameters parameters;
    // Names count from 1 with two digits: two texts become progression01 and progression02. An
    // empty list leaves the score as the only parameter.
    for (size_t i = 0; i < progressions.size(); ++i)
        parameters.push_back({fmt::format("progression{:02}", i + 1), progressions[i]});
    parameters.push_back({"score", score});
    _journal->Append("progression", "progression", StatusName(status), parameters);
}

void JournalProgressionService::NewResourceEvent(Flow flow, const std::string& currency, float amount,
                                                 const std::string& itemType, const std::string& itemId) {
    // The flow travels as the event's name, not as a parameter.
    _journal->Append("progression", "resource", flow == Flow::Source ? "Source" : "Sink",
                     {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

}  // namespace engine
