#pragma once
// The level coin counter: the coins of the current attempt, not yet in the wallet.
#include "platform/reflect/Reflector.h"
#include "platform/scene/Component.h"

class Money final : public Component {
public:
    int moneyCollectedThisLevel = 0;

    static void Reflect(Reflector<Money>& r) { r.Field("moneyCollectedThisLevel", &Money::moneyCollectedThisLevel); }

    // Added in 64 bits and held at the 32-bit maximum: no amount wraps the counter.
    void AddMoney(int moneyQuantity);
};
