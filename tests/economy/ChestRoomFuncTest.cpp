/*
 * Plays visits to a room of nine chests, where a press spends a key, opens a chest and gives
 * either coins or an item. The configured order names the opening that brings the item, called the
 * aim, and its indices carry over from one visit to the next, while keys, refills and buttons
 * start afresh. Activating the room begins a visit and deactivating it ends one. Tests set the
 * configuration before opening the room, then press, let time run and read the rewards the
 * listener collected.
 */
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
        // Rewards are collected as they are given, so the vector shows their order as well as
        // their number.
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
    // Chests count from 0 in the code and from 1 in the scene: ButtonOf(0) is on Chest1.
    Button& ButtonOf(int i) { return Get<Button>(CHESTS + std::to_string(i + 1)); }
    // Presses chest i and waits out the block and the opening.
    void OpenChest(int i) {
        Press(i);
        // Long enough for the block, which still refuses a press at 0.5 seconds but lets one
        // through at 1.05, and for the reward at the default opening time.
        RunFor(1.05);
    }
    int KeysShown() {
        int shown = 0;
        // Each active key adds 1, as a bool counts as 0 or 1 in the sum.
        for (int k = 1; k <= 3; ++k) shown += Object("ChestRoom/Keys/Slot" + std::to_string(k) + "/Key").IsActiveSelf();
        return shown;
    }

    SceneObject* room = nullptr;
    ChestRoomFunc* chests = nullptr;
    std::vector<ChestRoomReward> rewards;
};

TEST_F(ChestRoomFuncTest, EveryOpeningCostsAKeyAndGivesCoinsWithinTheBounds) {
    // With the aim at the ninth opening the first one must give coins, and equal bounds fix the
    // amount at 25.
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
    // The wallet was already credited above; only the counter on screen has to wait for the flying
    // coins.
    RunFor(2.5);
    EXPECT_EQ(Get<Text>("ChestRoom/Wallet/Coins").text, "25") << "the counter shows the wallet once the coins landed";
}

TEST_F(ChestRoomFuncTest, ASecondPressWithinTheBlockDoesNothingAtAll) {
    Open();
    Press(0);
    RunFor(0.5);
    // The click runs every handler on the button, so each of them has to respect the block: one
    // that did not would use a key, lock the button or count an opening.
    Press(1);
    EXPECT_EQ(chests->keysLeft(), 2) << "no key used";
    EXPECT_TRUE(ButtonOf(1).interactable);
    EXPECT_EQ(chests->openings(), 1);
    // 0.5 + 0.55 makes 1.05 seconds since the first press, just past the block.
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
        // The chest number runs on through the fills: 0 to 2, then 3 to 5, then 6 to 8, so no
        // chest is opened twice.
        for (int k = 0; k < 3; ++k) OpenChest(opened++);
        EXPECT_EQ(chests->keysLeft(), 0);
        // After the first two fills this is the next closed chest, number 3 and then 6. After the
        // third all nine are open, so chest 0 is pressed again instead.
        Press(fill < 2 ? opened : 0);  // a press with no key left
        EXPECT_EQ(chests->keysLeft(), 0) << "never below zero";
        EXPECT_EQ(chests->openings(), opened);
        if (fill < 2) { EXPECT_TRUE(ButtonOf(opened).interactable); }
        // The third click reaches the button although it is hidden by then, so the limit has to
        // hold in the handler itself: refillsDone() goes 1, 2, 2.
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

TEST_F(ChestRoomFuncTest, TheBestRewardComesAtItsOpeningShownInAdvanceAndTheOrderGoesOnAcrossVisits) {
    auto& settings = Config().RailsChestRoomSettings;
    // A single entry makes every visit's aim its second opening. The two items take turns, so
    // three visits give RedCap, Crown and RedCap again.
    settings.orderDrop = {2};
    settings.orderDropObjects = {ItemRef{"RedCap"}, ItemRef{"Crown"}};
    settings.imagesForBestReward = {"portrait:meshes/items/RedCap.json", "portrait:meshes/items/Crown.json"};
    LogCapture log;
    struct Visit {
        int openings;
        const char* item;
        const char* picture;
    };
    // The first visit opens one chest beyond its aim, which must give coins: a visit has one item
    // from the order, not one for every later opening.
    const Visit visits[] = {{3, "RedCap", "portrait:meshes/items/RedCap.json"},
                            {2, "Crown", "portrait:meshes/items/Crown.json"},
                            {2, "RedCap", "portrait:meshes/items/RedCap.json"}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.item);
        rewards.clear();
        Open();
        EXPECT_EQ(Get<Image>("ChestRoom/BestPrize/Picture").sprite, visit.picture) << "shown from the start";
        for (int i = 0; i < visit.openings; ++i) OpenChest(i);
        ASSERT_EQ(static_cast<int>(rewards.size()), visit.openings);
        for (int i = 0; i < visit.openings; ++i) {
            EXPECT_EQ(rewards[i].item, i == 1 ? visit.item : "") << "opening " << i + 1;
            EXPECT_EQ(rewards[i].coins > 0, i != 1);
        }
        EXPECT_EQ(Get<Image>(CHESTS + "2/Reward").sprite, visit.picture);
        EXPECT_FALSE(Object(CHESTS + "2/Caption").IsActiveSelf()) << "the item's caption stays hidden";
        Close();
    }
    EXPECT_TRUE(PlayerInventory::Instance()->CheckAccessItemInf(ItemRef{"RedCap"}.ID()));
    EXPECT_TRUE(PlayerInventory::Instance()->CheckAccessItemInf(ItemRef{"Crown"}.ID()));
    // The repeated RedCap is reported as well, so three visits make three events. The log lines
    // below use the catalogue's display names, not the item names.
    EXPECT_EQ(Events("AddItem", "ChestRoom"), 3);
    EXPECT_EQ(log.Count("ChestRoom, Item: Red Cap"), 2);
    EXPECT_EQ(log.Count("ChestRoom, Item: Royal Crown"), 1);
}

TEST_F(ChestRoomFuncTest, AVisitLeftBeforeItsAimKeepsTheAimAndTheItem) {
    auto& settings = Config().RailsChestRoomSettings;
    settings.orderDrop = {2};
    Open();
    OpenChest(0);
    Close();
    // One opening falls short of the aim of 2, so neither index moves and the next visit offers
    // the same aim again.
    EXPECT_EQ(settings.orderIndex, 0);
    EXPECT_EQ(settings.orderDropObjectsIndex, 0);
    Open();
    EXPECT_EQ(chests->aim(), 2);
}

TEST_F(ChestRoomFuncTest, TheRewardIsDecidedByTheOpeningCountedAtItsPress) {
    // Press 0 comes at 0 seconds, press 1 at 1.05, and the first reward only at 1.5. A count read
    // at that moment would be 2 and miss the aim of 1, so the number has to be kept from the
    // press.
    chests->openTime = 1.5f;  // a second opening comes before the first one's reward
    Config().RailsChestRoomSettings.orderDrop = {1};
    Open();
    Press(0);
    RunFor(1.05);
    Press(1);
    ASSERT_EQ(chests->openings(), 2);
    RunFor(2.0);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].chest, 0);
    EXPECT_EQ(rewards[0].item, "SkiGoggles") << "the first opening is the aim, whenever its chest opens";
    EXPECT_GT(rewards[1].coins, 0);
}

TEST_F(ChestRoomFuncTest, ClosingMidOpeningGivesWhatTheKeyEarnedAndTheRoomOpensUsable) {
    Config().RailsChestRoomSettings.orderDrop = {2};
    Open();
    OpenChest(0);
    Press(1);  // the aim: the item
    // Well before the opening is done, so the item is still owed when the room closes.
    RunFor(0.3);
    Close();
    for (Transform* coin : Object("ChestRoom/FlyingCoins").transform().children())
        EXPECT_FALSE(coin->sceneObject().IsActiveSelf()) << "the flying coins are put away";
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].item, "SkiGoggles") << "given at the closing";
    EXPECT_TRUE(PlayerInventory::Instance()->CheckAccessItemInf(ItemRef{"SkiGoggles"}.ID()));
    EXPECT_EQ(Config().RailsChestRoomSettings.orderDropObjectsIndex, 1);
    Open();
    // The last press was only about 0.3 seconds ago, so the block must be lifted by closing or
    // opening the room and not left to run out.
    EXPECT_FALSE(chests->blocked());
    Press(0);
    EXPECT_EQ(chests->keysLeft(), 2) << "the first press of the new visit opens at once";
    RunFor(1.05);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_TRUE(Object(CHESTS + "1/Caption").IsActiveSelf()) << "its own caption, not one left in the queue";
}

TEST_F(ChestRoomFuncTest, BadBoundsAndIndicesAreMendedAndAnUnknownBestRewardIsNotReported) {
    auto& settings = Config().RailsChestRoomSettings;
    settings.minCoinsReward = 60;
    settings.maxCoinsReward = 10;
    settings.orderDrop = {2, 5, 1};
    // orderDrop[1] is 5, so the item is due at the fifth opening.
    settings.orderIndex = 7;  // past the end: read as 7 mod 3 = 1
    settings.orderDropObjects = {ItemRef{"NoSuchItem"}};
    settings.orderDropObjectsIndex = -4;
    LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("minCoinsReward 60 is above maxCoinsReward 10"));
    EXPECT_EQ(settings.minCoinsReward, 10);
    EXPECT_EQ(chests->aim(), 5);
    for (int i = 0; i < 5; ++i) {
        // The first three keys are spent on chests 0 to 2, so the fourth opening needs a refill.
        if (i == 3) Get<Button>("ChestRoom/MoreKeys").Click();
        OpenChest(i);
    }
    ASSERT_EQ(rewards.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(rewards[i].coins, 10);
        EXPECT_LE(rewards[i].coins, 60);
    }
    // The aim is still used up and its reward is announced, but with no item and no coins. The
    // order moves on as well, from index 1 to 2.
    EXPECT_TRUE(rewards[4].item.empty());
    EXPECT_EQ(rewards[4].coins, 0);
    EXPECT_TRUE(log.Contains("\"NoSuchItem\" is not in the catalogue"));
    EXPECT_EQ(Events("AddItem", "ChestRoom"), 0);
    EXPECT_EQ(settings.orderIndex, 2);
}

}  // namespace
