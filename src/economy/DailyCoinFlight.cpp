/*
 * Splits an amount over a flight's coins by whole-number division and spaces their departures.
 */
#include "economy/DailyCoinFlight.h"

#include <algorithm>

namespace splashrun {

DailyCoinFlight::DailyCoinFlight(int amount, int coins)
    : _amount(std::max(amount, 0)), _coins(std::clamp(coins, 1, MAX_COINS)) {}

float DailyCoinFlight::LeaveAfter(int index) const {
    const float leave = LEAVE_STEP * static_cast<float>(index + 1);
    return IsLast(index) ? leave + LAST_EXTRA_WAIT : leave;
}

int DailyCoinFlight::AmountOf(int index) const {
    // Amount 100 over 8 coins: share 12, seven coins bring 84, the last brings 16.
    return IsLast(index) ? _amount - share() * (_coins - 1) : share();
}

}  // namespace splashrun
