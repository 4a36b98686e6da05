/*
 * Exercises weighted random drops drawn from a bag in which each item takes as many entries as its
 * weight. One group of checks looks inside the bag after each draw, the other only counts which
 * item comes out over many draws. ItemsQuantityInit has to run before the first RandomDrop, and
 * the fixed Random seeds make the results repeatable.
 */
#include "economy/DropBag.h"

#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// Counts how many entries each item holds in the bag. The at() call throws on an entry outside
// 0..items-1, so a stray entry fails the test instead of being miscounted.
std::vector<int> CountsInBag(const DropBag& bag, int items) {
    std::vector<int> counts(static_cast<size_t>(items), 0);
    for (int entry : bag.allRandomItemsKeeper) ++counts.at(static_cast<size_t>(entry));
    return counts;
}

}  // namespace

TEST(DropBagTest, FiftyThirtyTwentyPlacesExactSharesInEveryBagAndRestoresThem) {
    Random::InitState(11);
    const std::array weights{50, 30, 20};
    DropBag bag;
    bag.ItemsQuantityInit(weights, 3);
    for (int draw = 0; draw < 200; ++draw) {
        const int entry = bag.RandomDrop(weights, 3);
        ASSERT_GE(entry, 0);
        ASSERT_LT(entry, DropBag::SIZE);
        ASSERT_EQ(CountsInBag(bag, 3), (std::vector<int>{50, 30, 20})) << "draw " << draw;
        // The quantities are set up once, before the loop, so later draws can only fill the bag
        // correctly if each draw puts back what it used.
        ASSERT_EQ(bag.itemsLeftQuantity, (std::vector<int>{50, 30, 20})) << "refilled for the next draw";
    }
}

TEST(DropBagTest, DrawnFrequenciesFollowTheWeights) {
    // 30000 draws: one standard deviation of a 50 % share is 0.29 points, so
    // 1.5 points is over five of them.
    constexpr int DRAWS = 30000;
    constexpr double TOLERANCE = 0.015;
    struct Case {
        std::vector<int> weights;
        std::vector<double> expected;
    };
    // An expected share is the weight over the sum of the positive weights: 30 and 10 give 30/40 =
    // 0.75, and 40, 20, 0, 20, -7 give 40/80 = 0.5.
    const Case cases[] = {
        {{50, 30, 20}, {0.5, 0.3, 0.2}},
        {{100, 0}, {1.0, 0.0}},
        {{0, 100, -5}, {0.0, 1.0, 0.0}},
        {{30, 10}, {0.75, 0.25}},           // cannot fill the bag: by cumulative weight
        {{40, 20, 0, 20, -7}, {0.5, 0.25, 0.0, 0.25, 0.0}},
    };
    Random::InitState(5);
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.weights.size());
        DropBag bag;
        bag.ItemsQuantityInit(c.weights, count);
        std::vector<int> drawn(c.weights.size(), 0);
        for (int i = 0; i < DRAWS; ++i) ++drawn.at(static_cast<size_t>(*bag.DrawPosition(c.weights, count)));
        for (size_t i = 0; i < drawn.size(); ++i) {
            const double share = static_cast<double>(drawn[i]) / DRAWS;
            EXPECT_NEAR(share, c.expected[i], TOLERANCE) << "weights[0]=" << c.weights[0] << " item " << i;
            // The tolerance alone would let an item of share 0 appear up to 450 times in 30000
            // draws, so it needs an exact check.
            if (c.expected[i] == 0.0) { EXPECT_EQ(drawn[i], 0) << "a weight of 0 or less is never drawn"; }
        }
    }
}

TEST(DropBagTest, OverfullWeightsFillTheBagFromWhatIsLeftAndEmptyPoolsDrawNothing) {
    Random::InitState(3);
    const std::array overfull{80, 80};
    DropBag bag;
    bag.ItemsQuantityInit(overfull, 2);
    for (int draw = 0; draw < 50; ++draw) {
        bag.RandomDrop(overfull, 2);
        const std::vector<int> counts = CountsInBag(bag, 2);
        EXPECT_LE(counts[0], 80);
        EXPECT_LE(counts[1], 80);
    }
    const std::array zeros{0, 0, 0};
    EXPECT_EQ(bag.DrawPosition(zeros, 3), std::nullopt);
    EXPECT_EQ(bag.DrawPosition({}, 0), std::nullopt);
    const std::array shortList{60};
    EXPECT_FALSE(DropBag::CanFill(shortList, 2)) << "a missing weight counts 0";
    EXPECT_EQ(bag.DrawPosition(shortList, 2), 0);
    // 60 + 50 = 110 fills the bag. Had the -20 been added in, the total of 90 would fall short.
    EXPECT_TRUE(DropBag::CanFill(std::array{60, 50, -20}, 3)) << "negative weights take nothing from the others";
    EXPECT_FALSE(DropBag::CanFill(std::array{60, 50, 40}, 1)) << "weights past the pool are ignored";
}
