/*
 * Draws a pool position by weight, either from a bag of 100 entries or, when the positive weights
 * total less, by a ticket over the cumulative weights. DrawPosition chooses the way; RandomDrop
 * refills the member bag and uses up the member shares on every draw, then restores them for the
 * next one.
 */
#include "economy/DropBag.h"

#include "platform/random/Random.h"

#include <algorithm>
#include <cassert>

namespace splashrun {
using namespace engine;

void DropBag::ItemsQuantityInit(std::span<const int> weights, int count) {
    itemsLeftQuantity.assign(static_cast<size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i) itemsLeftQuantity[static_cast<size_t>(i)] = WeightAt(weights, i);
}

int DropBag::RandomDrop(std::span<const int> weights, int count) {
    assert(CanFill(weights, count) && "the bag of a pool whose weights total less than 100 never fills");
    // Sizes the shares before the first draw or when the pool's length changes; otherwise the
    // previous draw has already restored them.
    if (static_cast<int>(itemsLeftQuantity.size()) != count) ItemsQuantityInit(weights, count);
    for (int& entry : allRandomItemsKeeper) {
        for (;;) {
            const int p = Random::Range(0, count);
            int& left = itemsLeftQuantity[static_cast<size_t>(p)];
            if (left < 1) continue;  // no share left: pick again for the same entry
            entry = p;
            --left;
            break;
        }
    }
    const int picked = Random::Range(0, SIZE);
    ItemsQuantityInit(weights, count);
    return picked;
}

std::optional<int> DropBag::DrawPosition(std::span<const int> weights, int count) {
    if (count < 1) return std::nullopt;
    // RandomDrop returns an index into the bag, not a pool position, and the bag is read only once
    // it has refilled it.
    if (CanFill(weights, count)) return allRandomItemsKeeper[static_cast<size_t>(RandomDrop(weights, count))];
    return DrawByCumulativeWeight(weights, count);
}

bool DropBag::CanFill(std::span<const int> weights, int count) { return PositiveTotal(weights, count) >= SIZE; }

int DropBag::PositiveTotal(std::span<const int> weights, int count) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += std::max(WeightAt(weights, i), 0);
    return total;
}

std::optional<int> DropBag::DrawByCumulativeWeight(std::span<const int> weights, int count) {
    const int total = PositiveTotal(weights, count);
    if (total < 1) return std::nullopt;
    // Weights 20, 0, 30 total 50: ticket 20 passes item 0 and becomes 0, is not below the weight 0
    // of item 1, and lands on item 2.
    int ticket = Random::Range(0, total);
    for (int i = 0; i < count; ++i) {
        const int weight = std::max(WeightAt(weights, i), 0);
        if (ticket < weight) return i;
        ticket -= weight;
    }
    return std::nullopt;  // unreachable: the tickets cover the total
}

}  // namespace splashrun
