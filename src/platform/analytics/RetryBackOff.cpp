/*
 * Draws each pause below a ceiling that doubles per failure: from 1000 ms, uncapped, the third
 * lies between 2000 and 4000 ms.
 */
#include "platform/analytics/RetryBackOff.h"

#include <algorithm>

namespace engine {

RetryBackOff::Duration RetryBackOff::Next() {
    // Limits the shift, which a long run of failures would otherwise overflow.
    const int doublings = std::min(_failures, 30);
    ++_failures;
    const int64_t ceiling = std::min<int64_t>(_cap.count(), _first.count() << doublings);
    std::uniform_int_distribution<int64_t> upperHalf(ceiling / 2, ceiling);
    return Duration(upperHalf(_random));
}

}  // namespace engine
