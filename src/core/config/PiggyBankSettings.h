#pragma once
// Configuration section: piggy bank capacity and reward.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct PiggyBankSettings {
    int piggyBankSize = 0;  // capacity in coins
    int coinReward = 0;  // coins per deposit

    static void Reflect(Reflector<PiggyBankSettings>& r);
};

}  // namespace splashrun
