/*
 * Installs a factory whose fake services append what they are sent to one recorder's list. The
 * flags are read at different times: the two without flags and startInitialized when the factory
 * runs, throwOnSend at each send. The services belong to whoever called the factory but refer back
 * to the recorder, so it must outlive them. CompleteInit reaches the event service through a raw
 * pointer kept by the factory.
 */
#pragma once
// Analytics services that record what the game sent, in one list, in order.
// The event service finishes initialising only when the test says so.
#include "platform/analytics/AnalyticsServices.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

struct SentEvent {
    std::string service;  // "progression" or "event"
    std::string kind;     // "progression", "resource", "activation", "event"
    std::string name;     // status, flow or event name
    EventParameters parameters;
};

class RecordingAnalytics {
public:
    RecordingAnalytics() {
        AnalyticsServices::SetFactory([this] {
            AnalyticsServices services;
            services.progression = std::make_unique<Progression>(*this);
            auto events = std::make_unique<Events>(*this);
            // Taken before the move, which passes on ownership but leaves the object at the same
            // address.
            eventService = events.get();
            services.events = std::move(events);
            // A service that could not be made (a missing transport) is absent.
            if (withoutProgression) services.progression.reset();
            // The pointer is cleared along with the service, so CompleteInit does not follow it to
            // a destroyed object.
            if (withoutEvents) {
                services.events.reset();
                eventService = nullptr;
            }
            return services;
        });
    }
    // The factory captured this recorder's address, so it must not stay installed after it.
    ~RecordingAnalytics() { AnalyticsServices::SetFactory(nullptr); }

    // Delivers the event service's completion, as its callback would.
    void CompleteInit() {
        // Null until the factory has run, and when events are left out.
        if (!eventService) return;
        // Set before the callback runs, so that events logged from inside it are accepted.
        eventService->initialized = true;
        if (eventService->onComplete) eventService->onComplete();
    }

    std::vector<SentEvent> sent;
    bool initStarted = false;
    // Makes sends throw before anything is recorded; ActivateApp does not look at it.
    bool throwOnSend = false;
    // Copied into the event service as it is made, so a later change has no effect on that one.
    bool startInitialized = false;
    bool withoutProgression = false;
    bool withoutEvents = false;

    class Events;
    Events* eventService = nullptr;

    class Progression final : public ProgressionService {
    public:
        explicit Progression(RecordingAnalytics& owner) : _owner(owner) {}
        void Initialize() override {}
        // Texts {"A", "B"} with score 7 become progression=A, progression=B, score=7: the key
        // repeats and the order is kept.
        void NewProgressionEvent(Status status, const std::vector<std::string>& texts, int score) override {
            if (_owner.throwOnSend) throw std::runtime_error("transport down");
            EventParameters p;
            for (const auto& t : texts) p.push_back({"progression", t});
            p.push_back({"score", score});
            // Indexed by the enum's number, so this order has to match Status.
            const char* names[] = {"Start", "Complete", "Fail"};
            _owner.sent.push_back({"progression", "progression", names[static_cast<int>(status)], p});
        }
        void NewResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                              const std::string& itemId) override {
            if (_owner.throwOnSend) throw std::runtime_error("transport down");
            _owner.sent.push_back({"progression", "resource", flow == Flow::Source ? "Source" : "Sink",
                                   {{"currency", currency}, {"amount", amount}, {"itemType", itemType},
                                    {"itemId", itemId}}});
        }

    private:
        RecordingAnalytics& _owner;
    };

    class Events final : public EventService {
    public:
        explicit Events(RecordingAnalytics& owner) : initialized(owner.startInitialized), _owner(owner) {}
        bool IsInitialized() const override { return initialized; }
        // Only stores the callback. Even a service that started initialised does not call it until
        // CompleteInit.
        void Init(std::function<void()> callback) override {
            _owner.initStarted = true;
            onComplete = std::move(callback);
        }
        bool ActivateApp() override {
            if (!initialized) return false;
            _owner.sent.push_back({"event", "activation", "ActivateApp", {}});
            return true;
        }
        // The throw is checked first, so it happens before initialisation too; otherwise an early
        // event returns false and leaves no record.
        bool LogAppEvent(const std::string& name, const EventParameters& parameters) override {
            if (_owner.throwOnSend) throw std::runtime_error("transport down");
            if (!initialized) return false;
            _owner.sent.push_back({"event", "event", name, parameters});
            return true;
        }
        void FinishInit() override {}

        bool initialized;
        std::function<void()> onComplete;

    private:
        RecordingAnalytics& _owner;
    };
};
