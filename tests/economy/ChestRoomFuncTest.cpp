#include "economy/ChestRoomFunc.h"

#include "economy/PlayerInventory.h"
#include "platform/prefs/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/RewardScreensFixture.h"

#include <string>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

const std::string CHESTS = "ChestRoom/Chests/Chest";

class ChestRoomFuncTest : public RewardScreensFixture {
protected:
    ChestRoomFuncTest() {
        room = &Object("ChestRoom");
        chests = room->FindComponent<ChestRoomFunc>();
        chests->AddRewardListener([this](const ChestRoomReward& reward) { rewards.push_back(reward); });
    }

    void Open() {
        room->Activate(true);
        Frames(1, DT);
    }
    void Close() {
        room->Activate(false);
        Frames(1, DT);
    }
    // Runs the five handlers of chest i's press, in their authored order.
    void Press(int i) { ButtonOf(i).Click(); }
    Button& ButtonOf(int i) { return Get<Button>(CHESTS + std::to_string(i + 1)); }
    // Presses chest i and waits out the block and the opening.
    void OpenChest(int i) {
        Press(i);
        RunFor(1.05);
    }
    int KeysShown() {
        int shown = 0;
        for (int k = 1; k <= 3; ++k) shown += Object("ChestRoom/Keys/Slot" + std::to_string(k) + "/Key").IsActiveSelf();
        return shown;
    }

    SceneObject* room = nullptr;
    ChestRoomFunc* chests = nullptr;
    std::vector<ChestRoomReward> rewards;
};

TEST_F(ChestRoomFuncTest, EveryOpeningCostsAKeyAndGivesCoinsWithinTheBounds) {
    Config().RailsChestRoomSettings.orderDrop = {9};
    Config().RailsChestRoomSettings.minCoinsReward = 25;
    Config().RailsChestRoomSettings.maxCoinsReward = 25;
    Open();
    OpenChest(0);
    EXPECT_EQ(chests->keysLeft(), 2);
    EXPECT_EQ(KeysShown(), 2);
    EXPECT_FALSE(ButtonOf(0).interactable);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].chest, 0);
    EXPECT_EQ(rewards[0].coins, 25);
    EXPECT_EQ(Get<Text>(CHESTS + "1/Caption").text, "+25");
    EXPECT_TRUE(Object(CHESTS + "1/Caption").IsActiveSelf());
    EXPECT_FALSE(Object(CHESTS + "1/Closed").IsActiveSelf());
    EXPECT_EQ(Get<Image>(CHESTS + "1/Reward").sprite, "ui/Coin.png");
    EXPECT_EQ(Preferences::GetInt(StorageManager::SCORE_MONEY_KEY), 25);
    EXPECT_EQ(Events("AddResources", "ChestRoom"), 1);
    RunFor(2.5);
    EXPECT_EQ(Get<Text>("ChestRoom/Wallet/Coins").text, "25") << "the counter shows the wallet once the coins landed";
}

TEST_F(ChestRoomFuncTest, ASecondPressWithinTheBlockDoesNothingAtAll) {
    Open();
    Press(0);
    RunFor(0.5);
    Press(1);
    EXPECT_EQ(chests->keysLeft(), 2) << "no key used";
    EXPECT_TRUE(ButtonOf(1).interactable);
    EXPECT_EQ(chests->openings(), 1);
    RunFor(0.55);
    Press(1);
    EXPECT_EQ(chests->keysLeft(), 1) << "after the block the press opens";
}

TEST_F(ChestRoomFuncTest, KeysRefillTwicePerVisitAndNeverGoBelowZero) {
    Config().RailsChestRoomSettings.orderDrop.clear();  // coins only: every opening counts up
    Open();
    Button& refill = Get<Button>("ChestRoom/MoreKeys");
    refill.Click();
    EXPECT_EQ(chests->refillsDone(), 0) << "no refill while keys remain";
    int opened = 0;
    for (int fill = 0; fill < 3; ++fill) {
        for (int k = 0; k < 3; ++k) OpenChest(opened++);
        EXPECT_EQ(chests->keysLeft(), 0);
        Press(fill < 2 ? opened : 0);  // a press with no key left
        EXPECT_EQ(chests->keysLeft(), 0) << "never below zero";
        EXPECT_EQ(chests->openings(), opened);
        if (fill < 2) EXPECT_TRUE(ButtonOf(opened).interactable);
        refill.Click();
        if (fill < 2) {
            EXPECT_EQ(chests->keysLeft(), 3);
            EXPECT_EQ(KeysShown(), 3);
        }
        EXPECT_EQ(chests->refillsDone(), std::min(fill + 1, 2));
        EXPECT_EQ(Object("ChestRoom/MoreKeys").IsActiveSelf(), fill == 0) << "hidden after the second refill";
        EXPECT_EQ(Object("ChestRoom/NoThanks").IsActiveSelf(), fill == 0);
    }
    EXPECT_EQ(chests->keysLeft(), 0) << "a third refill is refused";
    EXPECT_EQ(opened, 9);
    Close();
    Open();
    EXPECT_EQ(chests->keysLeft(), 3);
    EXPECT_EQ(chests->refillsDone(), 0);
    EXPECT_TRUE(Object("ChestRoom/MoreKeys").IsActiveSelf());
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(ButtonOf(i).interactable);
}

}  // namespace
