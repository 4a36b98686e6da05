/*
 * Opens won chests through the chest button and follows one from the stored count to the panel
 * that shows its item. Count and grant change at the click, while the panel waits for the lid. The
 * number of chests is stored before the launch, and an opening that is refused must leave both the
 * count and the chest as they were.
 */
#include "economy/ChestDrop.h"

#include "core/EarnedDrops.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/DropScreensFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class ChestDropTest : public DropScreensFixture {
protected:
    SceneObject& Panel() { return *scene->Find("Single Chest/Canvas/Won Item"); }
    Button& OpenControl() { return *chest->chestButtonOpen; }
};

}  // namespace

TEST_F(ChestDropTest, EachChestSpendsOneGrantsItsItemAndShowsItOnceTheLidIsOpen) {
    Preferences::SetInt(EarnedDrops::CHESTS_TO_OPEN_KEY, 2);
    Launch();
    std::vector<std::string> won;
    for (int opened = 1; opened <= 2; ++opened) {
        OpenControl().Click();
        ASSERT_NE(chestDrop->lastWon(), nullptr);
        // Copied, so the later checks do not depend on what lastWon() points at by then.
        const ItemRef item = *chestDrop->lastWon();
        won.push_back(item.name);
        EXPECT_EQ(EarnedDrops::ChestsToOpen(), 2 - opened);
        EXPECT_TRUE(inventory().CheckAccessItemInf(item.ID()));
        EXPECT_EQ(chest->state(), ChestOpen::State::Squashing);
        // Stops one frame short of the opening's end; the two frames run below then land one frame
        // past it.
        RunFor(chest->OpeningSeconds() - DT);
        EXPECT_FALSE(Panel().IsActiveSelf()) << "hidden while the lid swings";
        // In the first round one chest is still left, so the refusal comes from the lid in motion
        // and not from an empty count.
        EXPECT_FALSE(chestDrop->OpenForItem()) << "one chest at a time";
        RunFor(2 * DT);
        ASSERT_TRUE(Panel().IsActiveSelf());
        EXPECT_EQ(scene->Find("Single Chest/Canvas/Won Item/Name")->FindComponent<Text>()->text, item.Get()->name);
        EXPECT_EQ(scene->Find("Single Chest/Canvas/Won Item/Picture")->FindComponent<Image>()->sprite,
                  item.Get()->picture);
        // The chest has to be shut again before the next round's click can open it.
        chest->ChestToDefault();
        Frames(1);
        EXPECT_FALSE(Panel().IsActiveSelf()) << "a closed chest shows nothing won";
    }
    EXPECT_EQ(ItemEvents().size(), 2u);
    for (const auto& [getType, id] : ItemEvents()) EXPECT_EQ(getType, "Chest");
    EXPECT_FALSE(chestDrop->OpenForItem()) << "no chest left";
    EXPECT_FALSE(OpenControl().IsInteractable());
    EXPECT_EQ(chest->state(), ChestOpen::State::Closed);
    EXPECT_EQ(scene->Find("Single Chest/Canvas/Chests Left")->FindComponent<Text>()->text, "Chests left: 0");
}

TEST_F(ChestDropTest, APoolThatCannotGrantKeepsTheChestAndLeavesItShut) {
    Preferences::SetInt(EarnedDrops::CHESTS_TO_OPEN_KEY, 1);
    Launch(R"(["RedCap"])");  // none of the chest's items
    EXPECT_FALSE(chestDrop->OpenForItem());
    // The grant has to be settled before the count is lowered, or the player would lose a chest
    // for nothing.
    EXPECT_EQ(EarnedDrops::ChestsToOpen(), 1);
    EXPECT_EQ(chest->state(), ChestOpen::State::Closed);
    EXPECT_TRUE(ItemEvents().empty());
}
