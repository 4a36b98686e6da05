/*
 * Counts the coins of the current attempt and, on request, adds that count to the wallet held by
 * StorageManager.
 */
#include "core/Money.h"

#include "core/StorageManager.h"
#include "platform/math/SaturatingSum.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Money);

void Money::Reflect(Reflector<Money>& r) {
    r.Field("moneyCollectedThisLevel", &Money::moneyCollectedThisLevel);
}

void Money::AddMoney(int moneyQuantity) { moneyCollectedThisLevel = SaturatingSum(moneyCollectedThisLevel, moneyQuantity); }

// The counter is kept, so each call adds it again: wallet 100 with counter 30 gives 130, then 160.
void Money::AddMoneyToStorage() {
    StorageManager* storage = StorageManager::Instance();
    if (!storage) return;
    storage->SetCurrentMoneyIndex(SaturatingSum(storage->CurrentMoneyIndex(), moneyCollectedThisLevel));
}

}  // namespace splashrun
