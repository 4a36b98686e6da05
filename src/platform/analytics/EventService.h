#pragma once
// The event analytics service: named application events with parameters.
// Its initialisation runs in the background and reports on the main thread.
#include "platform/analytics/EventParameters.h"

#include <functional>
#include <string>

namespace engine {

class EventService {
public:
    virtual ~EventService() = default;

    // Main thread; false until the completion of Init has been delivered.
    virtual bool IsInitialized() const = 0;
    // Starts initialising; `onComplete` runs once, on the main thread, when it
    // is done. Later calls while it runs or after it finished are ignored.
    virtual void Init(std::function<void()> onComplete) = 0;
    // False when the service is not initialised (nothing was sent).
    virtual bool ActivateApp() = 0;
    virtual bool LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    // Waits for a running initialisation and delivers its completion now
    // (main thread, at quit, so a short session still sends what it queued).
    virtual void FinishInit() = 0;
};

}  // namespace engine
