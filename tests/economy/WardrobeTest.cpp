/*
 * Checks which item the player wears: only an owned one can be put on, the choice is saved under
 * WORN_ITEM_KEY, and 0 stands for nothing worn. Open() launches the catalogue and runs a frame;
 * calling it again acts as the next launch over the same preferences.
 */
#include "economy/Wardrobe.h"

#include "platform/loop/MainLoop.h"
#include "support/CatalogueFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class WardrobeTest : public CatalogueFixture {
protected:
    Wardrobe& Open(const std::vector<std::string>& items) {
        Launch(items);
        Wardrobe& wardrobe = *Singleton<Wardrobe>::Instance();
        RunFrames(*scene, 1);
        return wardrobe;
    }
};

TEST_F(WardrobeTest, OnlyWhatIsOwnedIsWornAndWhatIsWornStaysOnAcrossLaunches) {
    Wardrobe& wardrobe = Open({"Cap", "Hat"});
    wardrobe.Wear(ItemRef{"Hat"});
    EXPECT_EQ(wardrobe.WornItemID(), 0) << "not owned";
    // A refused item must not even create the key.
    EXPECT_FALSE(Preferences::HasKey(Wardrobe::WORN_ITEM_KEY));
    ASSERT_TRUE(Inventory().SearchForItem(Id("Hat")));
    const int before = wardrobe.changes();
    wardrobe.Wear(ItemRef{"Hat"});
    EXPECT_EQ(wardrobe.WornItemID(), Id("Hat"));
    EXPECT_EQ(Preferences::GetInt(Wardrobe::WORN_ITEM_KEY), Id("Hat"));
    EXPECT_GT(wardrobe.changes(), before);

    Wardrobe& next = Open({"Cap", "Hat"});
    EXPECT_EQ(next.WornItemID(), Id("Hat"));
    ASSERT_TRUE(next.WornItem());
    EXPECT_EQ(next.WornItem()->name, "Hat");
}

TEST_F(WardrobeTest, AnItemNoLongerOwnedComesOff) {
    Wardrobe& wardrobe = Open({"Cap", "Hat"});
    Inventory().SearchForItem(Id("Cap"));
    wardrobe.Wear(ItemRef{"Cap"});
    Singleton<ItemStorage>::Instance()->DeniedAccessToAllItems();
    // Losing the item is noticed within the next frame, which also clears the saved ID.
    RunFrames(*scene, 1);
    EXPECT_EQ(wardrobe.WornItemID(), 0);
    EXPECT_EQ(Preferences::GetInt(Wardrobe::WORN_ITEM_KEY), 0);

    // Stored as worn, but the slot now holds another item: the next launch starts without it.
    Inventory().SearchForItem(Id("Cap"));
    wardrobe.Wear(ItemRef{"Cap"});
    // Wings now sits in the first slot, where Cap was, so the stored choice no longer fits.
    EXPECT_EQ(Open({"Wings", "Hat"}).WornItemID(), 0);
    EXPECT_EQ(Preferences::GetInt(Wardrobe::WORN_ITEM_KEY), 0);
}

}  // namespace
