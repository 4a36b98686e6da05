#pragma once
// The embedded event service. Initialising opens the journal on a worker
// thread; the completion is queued to the main thread, and only then does the
// service count as initialised, as a real client's callback would.
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/EventService.h"

#include <memory>
#include <thread>

namespace engine {

class JournalEventService final : public EventService {
public:
    explicit JournalEventService(std::shared_ptr<AnalyticsJournal> journal);
    ~JournalEventService() override;

    bool IsInitialized() const override { return _state->initialized; }
    void Init(std::function<void()> onComplete) override;
    bool ActivateApp() override;
    bool LogAppEvent(const std::string& name, const EventParameters& parameters) override;
    void FinishInit() override;

private:
    // Main-thread state, shared with the queued completion so a service gone
    // before the completion arrives turns it into nothing.
    struct State {
        bool initialized = false;
        std::function<void()> onComplete;
        void Complete();
    };
    std::shared_ptr<AnalyticsJournal> _journal;
    std::shared_ptr<State> _state;
    std::thread _worker;
    bool _initStarted = false;
};

}  // namespace engine
