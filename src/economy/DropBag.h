#pragma once
// The weighted draw of a drop pool. The weights are whole-number shares of
// a bag of 100 entries: each draw fills the bag with item positions, entry
// by entry, each entry picked uniformly among the items that still have
// share left, then picks one entry. Weights totalling exactly 100 give item
// i exactly weight i entries, hence a chance of weight i / 100; a weight of
// 0 or less is never drawn.
//
// A pool whose positive weights total less than 100 could never fill the
// bag; it draws by cumulative weight instead (chance weight i / total).
#include <optional>
#include <span>
#include <vector>

namespace splashrun {

class DropBag {
public:
    static constexpr int SIZE = 100;

    // Each entry is a position in the pool.
    std::vector<int> allRandomItemsKeeper = std::vector<int>(SIZE, 0);
    // Shares still to be placed while the bag is filled.
    std::vector<int> itemsLeftQuantity;

    // The shares of the first `count` weights (a missing weight is 0).
    void ItemsQuantityInit(std::span<const int> weights, int count);
    // Fills the bag from the shares, picks an entry 0..99 and restores the
    // shares; the caller reads the entry. Only for pools that CanFill.
    int RandomDrop(std::span<const int> weights, int count);
    // A pool position: from the bag when the pool can fill it, by cumulative
    // weight otherwise; none when no weight is above 0 or the pool is empty.
    std::optional<int> DrawPosition(std::span<const int> weights, int count);

    // The positive weights among the first `count` total at least SIZE.
    static bool CanFill(std::span<const int> weights, int count);
    static int PositiveTotal(std::span<const int> weights, int count);

private:
    static int WeightAt(std::span<const int> weights, int i) {
        return i < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(i)] : 0;
    }
    static std::optional<int> DrawByCumulativeWeight(std::span<const int> weights, int count);
};

}  // namespace splashrun
