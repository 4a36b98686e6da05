#pragma once
// A separate coin counter that fills by a fixed reward per deposit and, once
// it reaches its size, pays exactly its size into the wallet and starts over.
// Sizes come from GameConfig.PiggyBankSettings; both counters are stored by
// StorageManager. A payout and the emptying of the bank are one store batch.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class PiggyBank final : public Component {
public:
    static void Reflect(Reflector<PiggyBank>& r);

    // One deposit, paying out when the bank is full; one log line. Refused,
    // with a warning, while the size or the reward is 0 or less.
    void PiggyBankAddReward();

    int content() const { return bankContent; }
    int size() const { return bankSize; }
    // Told of each payout: the coins paid and the wallet after it.
    void AddPayoutListener(std::function<void(int payout, int wallet)> listener) {
        _listeners.push_back(std::move(listener));
    }

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    void PiggyBankInit();
    static void WriteLog(const std::string& bankContenBefore, const std::string& addReward,
                         const std::string& bankContentNow, const std::string& playerMoney);

    int bankSize = 0;
    int rewardSize = 0;
    int bankContent = 0;
    bool _initialised = false;
    std::vector<std::function<void(int, int)>> _listeners;
};

}  // namespace splashrun
