#pragma once
// Configuration section: a variant's piggy bank.
#include "platform/reflect/ReflectorFwd.h"

namespace splashrun {
using namespace engine;

struct PiggyBankSettingsVarient {
    int piggyBankSize = 0;
    int coinReward = 0;

    static void Reflect(Reflector<PiggyBankSettingsVarient>& r);
};

}  // namespace splashrun
