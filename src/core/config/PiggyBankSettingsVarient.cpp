/*
 * Describes a variant's piggy bank; both names must match those in PiggyBankSettings for
 * VariantOverwrite to carry them over.
 */
#include "core/config/PiggyBankSettingsVarient.h"

#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

void PiggyBankSettingsVarient::Reflect(Reflector<PiggyBankSettingsVarient>& r) {
    r.Field("piggyBankSize", &PiggyBankSettingsVarient::piggyBankSize);
    r.Field("coinReward", &PiggyBankSettingsVarient::coinReward);
}

}  // namespace splashrun
