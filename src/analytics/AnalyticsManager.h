#pragma once
// The one place that talks to the two analytics services: one operation per
// event and service (GA: progression service, FB/FA: event service). Calls
// never throw into the game and never wait. Events the event service could
// not take yet are kept, in order, and sent once it is ready.
#include "platform/analytics/AnalyticsServices.h"
#include "platform/scene/Component.h"

#include <deque>
#include <string>
#include <utility>

namespace splashrun {
using namespace engine;

class AnalyticsManager final : public Component {
public:
    static constexpr size_t MAX_UNDELIVERED_EVENTS = 1000;

    void LevelStartGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelCompleteGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelFailedGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelStartGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer, int currentPhaseState);
    void LevelCompleteGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer, int currentPhaseState);
    void LevelFailedGA(int currentLevelIndex, int coinsScore, int currentGameConfiVer, int currentPhaseState);
    void AddResourcesGA(const std::string& currencyType, float amountOfAddCurrency, const std::string& getType,
                        int amountOfAllCurrencyNow);
    void SpendResourcesGA(const std::string& currencyType, float amountOfCurrency, const std::string& itemType,
                          const std::string& itemId);
    void AddItemGA(const std::string& itemType, float amountOfAddItem, const std::string& getType,
                   const std::string& itemId);

    void LevelStartFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelStartFB(const EventParameters& parameters);
    void LevelRestartFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelCompleteFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void LevelFailedFB(int currentLevelIndex, int coinsScore, int currentGameConfiVer = 0);
    void AddResourcesFB(const std::string& currencyType, float amountOfAddCurrency, const std::string& getType,
                        int amountOfAllCurrencyNow);
    void SpendResourcesFB(const std::string& currencyType, float amountOfCurrency, const std::string& itemName,
                          const std::string& itemId);
    void AddItemFA(const std::string& itemType, float amountOfAddItem, const std::string& getType,
                   const std::string& itemId);

    void FBInit();

    // False while events wait for the event service.
    bool initializedProperly() const { return isInitializedProperly; }
    size_t undeliveredCount() const { return _undelivered.size(); }

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    using Event = std::pair<std::string, EventParameters>;

    void InitCallback();
    // Started at the first use, whichever comes first: this component's
    // creation or a call from a service created before it.
    void EnsureServices();
    void Progression(ProgressionService::Status status, std::vector<std::string> texts, int score);
    void Resource(ProgressionService::Flow flow, const std::string& currency, float amount,
                  const std::string& itemType, const std::string& itemId);
    void Deliver(const std::string& name, EventParameters parameters);
    void DeliverWaiting();
    template <typename F>
    void Guarded(const char* operation, F&& call);

    bool isInitializedProperly = true;
    std::deque<Event> _undelivered;
    AnalyticsServices _services;
    bool _servicesStarted = false;
    bool _warnedFailure = false;
    bool _warnedDrop = false;
};

}  // namespace splashrun
