#include "core/Money.h"

#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

REGISTER_COMPONENT(Money);

void Money::AddMoney(int moneyQuantity) {
    const int64_t sum = static_cast<int64_t>(moneyCollectedThisLevel) + moneyQuantity;
    moneyCollectedThisLevel = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}
