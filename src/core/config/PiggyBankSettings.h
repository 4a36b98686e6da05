#pragma once
// Configuration section: piggy bank capacity and reward.
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

struct PiggyBankSettings {
    int piggyBankSize = 0;  // capacity in coins
    int coinReward = 0;  // coins per deposit

    static void Reflect(Reflector<PiggyBankSettings>& r) {
        r.Field("piggyBankSize", &PiggyBankSettings::piggyBankSize);
        r.Field("coinReward", &PiggyBankSettings::coinReward);
    }
};

}  // namespace splashrun
