#pragma once
// The progression analytics service: progression events (a status, up to
// three progression texts and a score) and resource events (a flow).
#include <string>
#include <vector>

namespace engine {

class ProgressionService {
public:
    enum class Status { Start, Complete, Fail };
    enum class Flow { Source, Sink };

    virtual ~ProgressionService() = default;

    virtual void Initialize() = 0;
    // One to three progression texts, coarsest first.
    virtual void NewProgressionEvent(Status status, const std::vector<std::string>& progressions, int score) = 0;
    virtual void NewResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId) = 0;
};

}  // namespace engine
