#include "core/Money.h"

#include "core/StorageManager.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(Money);

void Money::Reflect(Reflector<Money>& r) {
    r.Field("moneyCollectedThisLevel", &Money::moneyCollectedThisLevel);
}

namespace {

int SaturatingSum(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Money::AddMoney(int moneyQuantity) { moneyCollectedThisLevel = SaturatingSum(moneyCollectedThisLevel, moneyQuantity); }

void Money::AddMoneyToStorage() {
    StorageManager* storage = StorageManager::Instance();
    if (!storage) return;
    storage->SetCurrentMoneyIndex(SaturatingSum(storage->CurrentMoneyIndex(), moneyCollectedThisLevel));
}

}  // namespace splashrun
