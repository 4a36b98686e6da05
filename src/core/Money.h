#pragma once
// The level coin counter: coins earned in the current attempt, which reach
// the wallet only when the player continues after a win.
#include "core/Singleton.h"
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

class Money : public Singleton<Money> {
public:
    int moneyCollectedThisLevel = 0;

    static void Reflect(Reflector<Money>& r);

    // Both sums saturate at the 32-bit range instead of wrapping round.
    void AddMoney(int moneyQuantity);
    // Wallet <- wallet + counter, stored; the counter itself is kept.
    void AddMoneyToStorage();
};

}  // namespace splashrun
