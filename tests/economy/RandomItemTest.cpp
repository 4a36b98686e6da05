/*
 * Checks weighted random drops for the fortune wheel and the chest, two RandomItem pools found on
 * different objects. A successful draw grants the item in the inventory, writes a log line and
 * sends an item event; a wheel draw also starts the spin that must end on the item's segment. The
 * wheel refuses a draw while it grows in or spins, so the wheel test runs the clock forward before
 * and after each spin.
 */
#include "economy/RandomItem.h"

#include "core/ItemLibrary.h"
#include "platform/random/Random.h"
#include "support/DropScreensFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace splashrun;

namespace {

class RandomItemTest : public DropScreensFixture {
protected:
    RandomItem& WheelPool() { return *wheel->FindComponent<RandomItem>(); }
    RandomItem& ChestPool() { return *chest->FindComponent<RandomItem>(); }
    int Owned() {
        int owned = 0;
        for (bool flag : inventory().accessToAllItems) owned += flag;
        return owned;
    }
};

}  // namespace

TEST_F(RandomItemTest, AWheelDropGrantsReportsAndStopsThePointerOnTheItemsSegment) {
    Random::InitState(21);
    Launch();
    EXPECT_EQ(WheelPool().GetItemFortuneWheel(), nullptr) << "the wheel is still growing in";
    EXPECT_EQ(Owned(), 0);
    RunFor(1.5f);
    LogCapture log;
    for (int spin = 0; spin < 12; ++spin) {
        const ItemRef* item = WheelPool().GetItemFortuneWheel();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Spinning);
        EXPECT_EQ(WheelPool().GetItemFortuneWheel(), nullptr) << "a press mid-spin grants nothing";
        EXPECT_TRUE(inventory().CheckAccessItemInf(item->ID()));
        // The item is granted as the spin starts, not when it ends. The extra DT steps past the
        // end of the spin so that the phase has turned to Idle.
        RunFor(wheel->SpinSeconds() + DT);
        ASSERT_EQ(wheel->phase(), FortuneWheel::Phase::Idle);
        EXPECT_EQ(SegmentUnderPointer(), SegmentOf(item->name)) << item->name << ", spin " << spin;
        EXPECT_EQ(log.Count("RandomItem - FortuneWheel, Item: " + item->Get()->name), 1);
        log.Clear();
    }
    // The presses refused mid-spin add no events: 12 spins give 12, not 24.
    EXPECT_EQ(ItemEvents().size(), 12u);
    for (const auto& [getType, id] : ItemEvents()) EXPECT_EQ(getType, "FortuneWheel");
}

TEST_F(RandomItemTest, AChestDropGrantsAndReportsWithoutTheWheel) {
    Launch();
    LogCapture log;
    const ItemRef* item = ChestPool().GetItemChest();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(inventory().CheckAccessItemInf(item->ID()));
    EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Appearing) << "the wheel is left alone";
    EXPECT_EQ(log.Count("RandomItem - Chest, Item: " + item->Get()->name), 1);
    EXPECT_EQ(ItemEvents(), (std::vector<std::pair<std::string, std::string>>{{"Chest", std::to_string(item->ID())}}));
}

TEST_F(RandomItemTest, APoolThatCannotGrantChangesNothingAndReportsNothing) {
    Launch(R"(["RedCap"])");
    LogCapture log;
    struct Case {
        std::vector<ItemRef> items;
        std::vector<int> weights;
        const char* error;
    };
    // Crown has a weight and can be drawn, but the catalogue launched here holds only RedCap. The
    // other two pools have a total weight of 0, so there is nothing to draw.
    const Case cases[] = {
        {{{"Crown"}}, {100}, "RandomItem - \"Crown\" is not in the catalogue: nothing was won"},
        {{}, {}, "draws nothing"},
        {{{"RedCap"}}, {0}, "draws nothing"},
    };
    for (const Case& c : cases) {
        ChestPool().items = c.items;
        ChestPool().eachItemProcentDrop = c.weights;
        // Both lists were just replaced, so the pool is set up again before it draws.
        ChestPool().ItemsQuantityInit();
        EXPECT_EQ(ChestPool().GetItemChest(), nullptr) << c.error;
        EXPECT_EQ(log.Count(c.error), 1);
        log.Clear();
    }
    EXPECT_EQ(Owned(), 0);
    EXPECT_TRUE(ItemEvents().empty());
    EXPECT_EQ(log.Count("RandomItem - Chest"), 0);
}
