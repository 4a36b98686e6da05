/*
 * Reports game happenings to two services held in _services, one for progression and one for named
 * events. Each report runs inside Guarded, which starts the services on first use and turns a
 * throw into a log line. Level statuses and resource flows go straight to the progression service
 * and are dropped when there is none. Named events pass through Deliver, which puts what the event
 * service refuses into _undelivered. That queue is retried oldest first, before the next named
 * event and again when the service's init callback runs.
 */
#include "analytics/AnalyticsManager.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <exception>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(AnalyticsManager);

namespace {
using Status = ProgressionService::Status;
using Flow = ProgressionService::Flow;

std::vector<std::string> LevelTexts(int currentLevelIndex, int currentGameConfiVer) {
    return {fmt::format("Level - {}", currentLevelIndex), fmt::format("GameConfiVer - {}", currentGameConfiVer)};
}

// Adds the phase as a third text after the shared two, so their order stays the same: level 3,
// version 2, phase 1 give "Level - 3", "GameConfiVer - 2", "CurrentState - 1".
std::vector<std::string> LevelTexts(int currentLevelIndex, int currentGameConfiVer, int currentPhaseState) {
    auto texts = LevelTexts(currentLevelIndex, currentGameConfiVer);
    texts.push_back(fmt::format("CurrentState - {}", currentPhaseState));
    return texts;
}

// Shared by the start, restart, complete and failed events so that all four carry the same keys; a
// renamed key here changes all of them at once.
EventParameters LevelParameters(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    return {{"CurrentLevelIndex", currentLevelIndex},
            {"CoinsScore", coinsScore},
            {"CurrentGameConfiVer", currentGameConfiVer}};
}
}  // namespace

// The template body can live in this source file because its callers are all here too. The
// operation name is used for the log line alone.
template <typename F>
void AnalyticsManager::Guarded(const char* operation, F&& call) {
    // A failing service must never reach the game code that reported.
    try {
        // Each call checks its own service: one that could not be made must not silence the other.
        EnsureServices();
        // Skipped when EnsureServices throws. The next guarded call then finds the services marked
        // as started and goes on with whatever was made.
        call();
    } catch (const std::exception& e) {
        // std::exchange returns the old flag while setting it, so the first failure is logged and
        // later ones stay silent. Both catch branches share the flag, which keeps a service that
        // fails on every event from flooding the log.
        if (!std::exchange(_warnedFailure, true)) Log::Warning("Analytics: {} failed: {}", operation, e.what());
    } catch (...) {
        if (!std::exchange(_warnedFailure, true)) Log::Warning("Analytics: {} failed", operation);
    }
}

void AnalyticsManager::OnCreate() {
    // The empty call is enough, since Guarded itself starts the services before running it.
    Guarded("start-up", [] {});
}

void AnalyticsManager::EnsureServices() {
    if (_servicesStarted) return;
    // Set before the work, not after. An init callback that runs at once comes back here through
    // InitCallback and Guarded, and must find the flag set or it would start everything again. It
    // also means a start that throws is not repeated.
    _servicesStarted = true;
    _services = AnalyticsServices::Make();
    if (_services.progression) _services.progression->Initialize();
    FBInit();
}

void AnalyticsManager::FBInit() {
    EventService* events = _services.events.get();
    if (!events) return;
    // A service that is already up needs no second Init and gets the activation directly;
    // otherwise InitCallback sends it once Init has finished.
    if (events->IsInitialized()) {
        events->ActivateApp();
        return;
    }
    // The callback may run after this component is gone, so it holds a Ref and does nothing when
    // Get yields null, instead of capturing a bare this.
    Ref<AnalyticsManager> self(this);
    events->Init([self] {
        if (AnalyticsManager* manager = self.Get()) manager->InitCallback();
    });
}

void AnalyticsManager::InitCallback() {
    // Guarded again, because the service makes this call and it may come long after FBInit's own
    // caller has returned.
    Guarded("InitCallback", [this] {
        // The callback alone does not prove success, so the state is asked again; if the service
        // is still not up, the queue stays as it is.
        if (!_services.events || !_services.events->IsInitialized()) return;
        _services.events->ActivateApp();
        DeliverWaiting();
    });
}

void AnalyticsManager::OnQuit() {
    // A session shorter than the service's start-up still sends what waited.
    Guarded("quit", [this] {
        // Nothing is sent from here directly: the queue empties through InitCallback, which FBInit
        // handed to the service.
        if (_services.events) _services.events->FinishInit();
    });
}

// Has no queue, unlike Deliver: without a progression service the event is simply dropped.
void AnalyticsManager::Progression(Status status, std::vector<std::string> texts, int score) {
    Guarded("progression event", [&] {
        if (_services.progression) _services.progression->NewProgressionEvent(status, texts, score);
    });
}

// The direction lies in flow alone; the amount is passed on as given, with no sign applied for
// spending.
void AnalyticsManager::Resource(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                                const std::string& itemId) {
    Guarded("resource event",
            [&] {
                if (_services.progression) _services.progression->NewResourceEvent(flow, currency, amount, itemType, itemId);
            });
}

// Callers must have checked that the event service exists. An event is popped only after the
// service has taken it, so a refusal loses nothing and keeps the order: with A, B, C waiting, A
// taken and B refused, B and C remain and the flag turns false.
void AnalyticsManager::DeliverWaiting() {
    while (!_undelivered.empty() && _services.events->LogAppEvent(_undelivered.front().first, _undelivered.front().second))
        _undelivered.pop_front();
    isInitializedProperly = _undelivered.empty();
}

void AnalyticsManager::Deliver(const std::string& name, EventParameters parameters) {
    Guarded(name.c_str(), [&] {
        // Without an event service the event is dropped, not queued, as nothing would ever drain
        // the queue.
        if (!_services.events) return;
        DeliverWaiting();
        // Behind earlier waiting events, so the dashboards see them in order.
        if (_undelivered.empty() && _services.events->LogAppEvent(name, parameters)) return;
        // Makes room before adding, so the queue never passes the limit: with 1000 waiting, the
        // oldest goes and the new event makes it 1000 again.
        if (_undelivered.size() >= MAX_UNDELIVERED_EVENTS) {
            _undelivered.pop_front();
            if (!std::exchange(_warnedDrop, true))
                Log::Warning("Analytics: more than {} events wait for the event service; the oldest are dropped",
                             MAX_UNDELIVERED_EVENTS);
        }
        // The parameters are moved only here, after the direct attempt above has finished with
        // them.
        _undelivered.emplace_back(name, std::move(parameters));
        isInitializedProperly = false;
    });
}

void AnalyticsManager::LevelStartGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Progression(Status::Start, LevelTexts(currentLevelIndex, currentGameConfiVer), coinsScore);
}
void AnalyticsManager::LevelCompleteGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Progression(Status::Complete, LevelTexts(currentLevelIndex, currentGameConfiVer), coinsScore);
}
void AnalyticsManager::LevelFailedGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Progression(Status::Fail, LevelTexts(currentLevelIndex, currentGameConfiVer), coinsScore);
}
// Has no default arguments, so a call with two or three numbers picks the shorter overload and one
// with four picks this; a default here would make calls ambiguous.
void AnalyticsManager::LevelStartGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer,
                                    int currentPhaseState) {
    Progression(Status::Start, LevelTexts(currentLevelIndex, currentGameConfiVer, currentPhaseState), coinsScore);
}
void AnalyticsManager::LevelCompleteGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer,
                                       int currentPhaseState) {
    Progression(Status::Complete, LevelTexts(currentLevelIndex, currentGameConfiVer, currentPhaseState), coinsScore);
}
void AnalyticsManager::LevelFailedGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer,
                                     int currentPhaseState) {
    Progression(Status::Fail, LevelTexts(currentLevelIndex, currentGameConfiVer, currentPhaseState), coinsScore);
}

void AnalyticsManager::AddResourcesGA(const std::string& currencyType, float amountOfAddCurrency,
                                      const std::string& getType, int amountOfAllCurrencyNow) {
    // The balance after the gain travels as text in the item id slot: a balance of 250 is sent as
    // the id "250".
    Resource(Flow::Source, currencyType, amountOfAddCurrency, getType, fmt::format("{}", amountOfAllCurrencyNow));
}
void AnalyticsManager::SpendResourcesGA(const std::string& currencyType, float amountOfCurrency,
                                        const std::string& itemType, const std::string& itemId) {
    Resource(Flow::Sink, currencyType, amountOfCurrency, itemType, itemId);
}
void AnalyticsManager::AddItemGA(const std::string& itemType, float amountOfAddItem, const std::string& getType,
                                 const std::string& itemId) {
    // The item type takes the currency slot and the way it was gained takes the item type slot, so
    // items are counted like currencies.
    Resource(Flow::Source, itemType, amountOfAddItem, getType, itemId);
}

void AnalyticsManager::LevelStartFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Deliver("LevelStart", LevelParameters(currentLevelIndex, coinsScore, currentGameConfiVer));
}
// Sends the caller's parameters as they are, under the same event name as the overload above, so
// the caller is responsible for the usual keys.
void AnalyticsManager::LevelStartFB(const EventParameters& parameters) { Deliver("LevelStart", parameters); }
void AnalyticsManager::LevelRestartFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Deliver("LevelRestart", LevelParameters(currentLevelIndex, coinsScore, currentGameConfiVer));
}
void AnalyticsManager::LevelCompleteFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Deliver("LevelComplete", LevelParameters(currentLevelIndex, coinsScore, currentGameConfiVer));
}
void AnalyticsManager::LevelFailedFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer) {
    Deliver("LevelFailed", LevelParameters(currentLevelIndex, coinsScore, currentGameConfiVer));
}
void AnalyticsManager::AddResourcesFB(const std::string& currencyType, float amountOfAddCurrency,
                                      const std::string& getType, int amountOfAllCurrencyNow) {
    // The balance has a key of its own here, whereas AddResourcesGA puts it in the item id.
    Deliver("AddResources", {{"CurrencyType", currencyType},
                             {"AmountOfAddCurrency", amountOfAddCurrency},
                             {"GetType", getType},
                             {"AmountOfAllCurrencyNow", amountOfAllCurrencyNow}});
}
void AnalyticsManager::SpendResourcesFB(const std::string& currencyType, float amountOfCurrency,
                                        const std::string& itemName, const std::string& itemId) {
    Deliver("SpendResources", {{"CurrencyType", currencyType},
                               {"AmountOfCurrency", amountOfCurrency},
                               {"ItemName", itemName},
                               {"ItemID", itemId}});
}
void AnalyticsManager::AddItemFA(const std::string& itemType, float amountOfAddItem, const std::string& getType,
                                 const std::string& itemId) {
    // Takes the same queued path as the FB events, despite the different suffix.
    Deliver("AddItem", {{"ItemType", itemType}, {"AmountOfAddItem", amountOfAddItem}, {"GetType", getType},
                        {"ItemID", itemId}});
}

}  // namespace splashrun
