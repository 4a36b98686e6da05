// The menu around the levels, in the shipped Game scene.
#include "screens/UIManager.h"

#include "core/StorageManager.h"
#include "economy/ProductTile.h"
#include "economy/Wardrobe.h"
#include "gameplay/BodyPartShape.h"
#include "gameplay/PlayerOutfit.h"
#include "platform/ui/Text.h"
#include "core/CanvasEffectManager.h"
#include "support/GameSceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

// Both tests drive the menu by taps on object paths and read back visibility and label texts; the
// second also compares them with the stored money and the player's outfit.
class UIManagerTest : public GameSceneFixture {
protected:
    bool Shown(const std::string& path) { return Object(path).IsActiveInTree(); }
    std::string TextOf(const std::string& path) { return Object(path).FindComponent<Text>()->text; }
    // Steps two frames first, then goes on while a fade is running. Needed after each tap that
    // changes screens, since the swap happens during the fade and not on the tap.
    void WaitForTheFade() {
        Frames(2);
        while (Singleton<CanvasEffectManager>::Find()->running()) Frames(1);
    }
    static constexpr const char* OVERLAY = "Tutorial Canvas/Tutorial Overlay";
    static constexpr const char* RED_CAP = "Shop/Grid/Tile 0";
};

TEST_F(UIManagerTest, AFreshGameOpensOnTheMenuAndTheTapToStartSwapsItForTheTopBar) {
    Launch();
    EXPECT_TRUE(Shown("Menu/Menu Canvas"));
    EXPECT_TRUE(Shown(OVERLAY));
    EXPECT_EQ(TextOf("Menu/Menu Canvas/Wallet/Amount"), "0");
    EXPECT_TRUE(Shown("Menu/Menu Canvas/Shop Button"));
    EXPECT_TRUE(Shown("Menu/Menu Canvas/Daily Button"));
    EXPECT_TRUE(Shown("Menu/Menu Canvas/Daily Button/Badge")) << "a fresh install's first day is due";
    EXPECT_TRUE(Shown("Menu/Menu Canvas/Wheel Button"));
    EXPECT_TRUE(Shown("Menu/Menu Canvas/Chest Button"));
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_FALSE(Shown("Menu/Top Bar"));

    // One tap on the overlay swaps three things: the overlay and the menu go, and the top bar
    // comes. This swap is checked without waiting for a fade.
    Tap(OVERLAY);
    EXPECT_FALSE(Shown(OVERLAY));
    EXPECT_FALSE(Shown("Menu/Menu Canvas"));
    EXPECT_TRUE(Shown("Menu/Top Bar"));
    EXPECT_EQ(TextOf("Menu/Top Bar/Level/Label"), "Level 1");
    EXPECT_EQ(TextOf("Menu/Top Bar/Coins/Amount"), "0");
}

TEST_F(UIManagerTest, TheShopOpensAndClosesUnderTheFadeAndWhatIsBoughtIsWornAtTheNextLaunch) {
    // Saved before the launch so that the menu starts with it. The cap costs 100, so 250 covers
    // the purchase and leaves 150 to tell apart from both numbers.
    Preferences::SetInt(StorageManager::SCORE_MONEY_KEY, 250);
    Launch();
    EXPECT_EQ(TextOf("Menu/Menu Canvas/Wallet/Amount"), "250");
    Tap("Menu/Menu Canvas/Shop Button");
    EXPECT_TRUE(Singleton<CanvasEffectManager>::Find()->running());
    EXPECT_FALSE(Shown("Shop")) << "the screen changes once it is dark";
    WaitForTheFade();
    ASSERT_TRUE(Shown("Shop"));
    EXPECT_FALSE(Shown("Menu/Menu Canvas"));
    EXPECT_EQ(TextOf("Shop/Wallet/Amount"), "250");
    EXPECT_EQ(TextOf(std::string(RED_CAP) + "/Name"), "Red Cap");
    EXPECT_EQ(TextOf(std::string(RED_CAP) + "/Buy/Face/Price Tag/Price"), "100");

    // The stored money, the wallet label and the button's state are checked right after the tap;
    // the tile's own parts are given one more frame before they are read.
    Tap(std::string(RED_CAP) + "/Buy");
    EXPECT_EQ(StorageManager::SavedScoreMoneyIndex(), 150);
    EXPECT_EQ(TextOf("Shop/Wallet/Amount"), "150") << "RenewMoneyCount is bound after the purchase";
    EXPECT_FALSE(Object(std::string(RED_CAP) + "/Buy").FindComponent<Button>()->interactable);
    Frames(1);
    EXPECT_TRUE(Shown(std::string(RED_CAP) + "/Buy/Face/Owned"));
    EXPECT_FALSE(Shown(std::string(RED_CAP) + "/Buy/Face/Price Tag"));
    // Buying does not put the cap on: the tile first offers Wear, and only a tap on that changes
    // it to Worn.
    ASSERT_TRUE(Shown(std::string(RED_CAP) + "/Wear"));
    Tap(std::string(RED_CAP) + "/Wear");
    Frames(1);
    EXPECT_TRUE(Shown(std::string(RED_CAP) + "/Worn"));
    EXPECT_FALSE(Shown(std::string(RED_CAP) + "/Wear"));
    Tap("Shop/Close");
    WaitForTheFade();
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_TRUE(Shown("Menu/Menu Canvas"));
    // The menu has a wallet label of its own, which must show the purchase too once the shop is
    // closed.
    EXPECT_EQ(TextOf("Menu/Menu Canvas/Wallet/Amount"), "150");

    // The same store serves this launch, so ownership and the worn choice must both be read back
    // from what was saved.
    Launch();
    const PlayerOutfit* outfit = Object("Player").FindComponent<PlayerOutfit>();
    ASSERT_TRUE(outfit->accessory()) << "the player starts in the cap";
    // The cap must hang from the head, and the item's look must also reach the body: the chest
    // takes the body colour set in the RedCap item.
    EXPECT_EQ(outfit->accessory()->transform().parent()->sceneObject().name, "Head");
    EXPECT_EQ(Object("Player/Hips/Spine/Chest/Visual").FindComponent<BodyPartShape>()->color,
              ItemRef{"RedCap"}.Get()->look.bodyColor);
    Tap("Menu/Menu Canvas/Shop Button");
    WaitForTheFade();
    EXPECT_FALSE(Object(std::string(RED_CAP) + "/Buy").FindComponent<Button>()->interactable) << "owned: not for sale";
    EXPECT_TRUE(Shown(std::string(RED_CAP) + "/Worn"));
}

}  // namespace
