/*
 * Describes the piggy bank's capacity and reward by name for the configuration data.
 */
#include "core/config/PiggyBankSettings.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void PiggyBankSettings::Reflect(Reflector<PiggyBankSettings>& r) {
    r.Field("piggyBankSize", &PiggyBankSettings::piggyBankSize);
    // Labelled as coins but not marked positive.
    r.Field("coinReward", &PiggyBankSettings::coinReward, {.unit = "coins"});
}

}  // namespace splashrun
