/*
 * Checks a drop that hands out items in a fixed configured order and wraps from the last back to
 * the first. The position lives in the running configuration, so drops in one scene move it
 * together, and a relaunch loads it anew. Each test launches the fixture, changes the
 * configuration if it needs to, adds a RailsDrop and draws through Next(). Along with the item
 * drawn, the tests watch the position, the inventory, the log and the item events.
 */
#include "economy/RailsDrop.h"

#include "core/ItemLibrary.h"
#include "support/DropScreensFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace splashrun;

namespace {

class RailsDropTest : public DropScreensFixture {
protected:
    // A RailsDrop of its own, on a fresh object, past its first frame.
    RailsDrop& AddRails() {
        RailsDrop& rails = scene->CreateObject("Rails").Add<RailsDrop>();
        Frames(1);
        return rails;
    }
    std::string Next(RailsDrop& rails) {
        const ItemRef* item = rails.GetItemRailChest();
        return item ? item->name : "";
    }
};

}  // namespace

TEST_F(RailsDropTest, HandsOutTheOrderFromTheConfiguredPositionAndWrapsToTheStart) {
    struct Case {
        int configured;
        std::vector<std::string> handedOut;
        std::vector<int> positionsAfter;
    };
    const Case cases[] = {
        {0, {"RedCap", "StarShades", "SharkFin", "RedCap", "StarShades"}, {1, 2, 0, 1, 2}},
        {2, {"SharkFin", "RedCap", "StarShades"}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // A launch resets the configuration, so the order and position are set after it and before
        // the drop is added.
        Launch();
        config().RailsDropSettings.railsDropObjects = {{"RedCap"}, {"StarShades"}, {"SharkFin"}};
        config().RailsDropSettings.railsDropIndex = c.configured;
        RailsDrop& rails = AddRails();
        for (size_t i = 0; i < c.handedOut.size(); ++i) {
            EXPECT_EQ(Next(rails), c.handedOut[i]) << "from " << c.configured << ", drop " << i;
            EXPECT_EQ(rails.allRailsDropIndex, c.positionsAfter[i]);
            EXPECT_EQ(config().RailsDropSettings.railsDropIndex, c.positionsAfter[i]) << "moved in step";
            // In the first case the fourth drop is RedCap again: an item already owned is still
            // handed out and stays owned.
            EXPECT_TRUE(inventory().CheckAccessItemInf(ItemLibrary::IdOf(c.handedOut[i])));
        }
    }
}

TEST_F(RailsDropTest, ARelaunchStartsAgainFromTheConfiguredPosition) {
    Launch();
    EXPECT_EQ(Next(AddRails()), "RedCap");
    EXPECT_EQ(config().RailsDropSettings.railsDropIndex, 1);
    Launch();
    EXPECT_EQ(config().RailsDropSettings.railsDropIndex, 0) << "held in memory only";
    EXPECT_EQ(Next(AddRails()), "RedCap");
}

TEST_F(RailsDropTest, SeveralDropsShareOnePositionAndNeverHandOutTheSameTwice) {
    Launch();
    // Both drops start while the position is 0. first takes 0, second takes 1 and 2, which wraps
    // to 0, and first takes 0 again; drops counting on their own would both have begun with
    // RedCap.
    RailsDrop& first = AddRails();
    RailsDrop& second = AddRails();
    EXPECT_EQ(Next(first), "RedCap");
    EXPECT_EQ(Next(second), "StarShades");
    EXPECT_EQ(Next(second), "SharkFin");
    EXPECT_EQ(Next(first), "RedCap");
    RailsDrop& late = AddRails();
    EXPECT_EQ(Next(late), "StarShades") << "a later drop starts from the shared position";
}

TEST_F(RailsDropTest, ReportsEachDropAndWrapsAPositionOutsideTheOrder) {
    Launch();
    config().RailsDropSettings.railsDropIndex = 5;
    RailsDrop& rails = AddRails();
    // Capturing starts after the drop's first frame, so the warning counted below comes from the
    // draw itself.
    LogCapture log;
    EXPECT_EQ(Next(rails), "SharkFin") << "5 wraps to 2 in an order of 3";
    EXPECT_EQ(log.Count("RailsDrop - railsDropIndex 5 is outside the order of 3 items; using 2"), 1);
    EXPECT_EQ(log.Count("RailsDrop - Chest, Item: Shark Fin"), 1);
    EXPECT_EQ(ItemEvents(), (std::vector<std::pair<std::string, std::string>>{
                                {"RailsDrop", std::to_string(ItemLibrary::IdOf("SharkFin"))}}));
    EXPECT_EQ(config().RailsDropSettings.railsDropIndex, 0);
}

TEST_F(RailsDropTest, AnItemOutsideTheCatalogueIsPassedOverWithoutAGrantOrAReport) {
    Launch(R"(["RedCap", "SharkFin"])");
    RailsDrop& rails = AddRails();
    LogCapture log;
    EXPECT_EQ(Next(rails), "RedCap");
    // The missing item still uses up its turn: the position moves from 1 to 2, so the next draw
    // reaches SharkFin instead of sticking here.
    EXPECT_EQ(Next(rails), "") << "Star Shades is not in this catalogue";
    EXPECT_EQ(log.Count("RailsDrop - \"StarShades\" is not in the catalogue: nothing was won"), 1);
    EXPECT_EQ(log.Count("Item: Star Shades"), 0);
    EXPECT_EQ(ItemEvents().size(), 1u);
    EXPECT_EQ(Next(rails), "SharkFin") << "the order goes on";
    config().RailsDropSettings.railsDropObjects.clear();
    EXPECT_EQ(Next(AddRails()), "");
}
