/*
 * Drives the daily rewards screen from the unlocked control to the claim and the show that follows
 * it. A press on the due day's control credits coins or grants an item at once and moves the
 * calendar on; coin flights, chest lids and room fades only display what was already given. That
 * is why the tests close the screen halfway and still expect the reward to stand. Configuration
 * and day index are set before Open(), which reads them to choose the control to unlock, and time
 * advances only through the frames a test runs.
 */
#include "economy/DailyRewardsManager.h"

#include "economy/DailyCalendar.h"
#include "core/ItemLibrary.h"
#include "economy/PlayerInventory.h"
#include "platform/devtools/DeveloperMode.h"
#include "core/CanvasEffectManager.h"
#include "support/LogCapture.h"
#include "platform/prefs/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "support/RewardScreensFixture.h"

#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

const std::string DAYS = "DailyRewards/Days/Day";

class DailyRewardsManagerTest : public RewardScreensFixture {
protected:
    DailyRewardsManagerTest() {
        screen = &Object("DailyRewards");
        daily = screen->FindComponent<DailyRewardsManager>();
    }

    void Open() {
        screen->Activate(true);
        Frames(1, DT);
    }
    void Close() {
        screen->Activate(false);
        Frames(1, DT);
    }
    // Days count from 0 in the code and from 1 in the scene, so day 6 is the object Day7.
    SceneObject& Control(int day, const std::string& kind) { return Object(DAYS + std::to_string(day + 1) + "/" + kind); }
    Button& ButtonOf(int day, const std::string& kind) { return *Control(day, kind).FindComponent<Button>(); }
    Image& Background(int day, const std::string& kind) { return Get<Image>(DAYS + std::to_string(day + 1) + "/" + kind + "/Face"); }
    const std::string& Countdown() { return Get<Text>("DailyRewards/Countdown/Time").text; }
    const std::string& WalletLabel() { return Get<Text>("DailyRewards/Wallet/Coins").text; }
    // Each change of the wallet display until nothing flies any more.
    std::vector<int> DisplayChanges() {
        std::vector<int> changes;
        int last = daily->shownCoins();
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1, DT);
            if (daily->shownCoins() != last) changes.push_back(last = daily->shownCoins());
            // An empty air count is believed only after 60 frames, because the first coin may not
            // have left yet. The loop gives up after 200 frames, so a coin that never lands cannot
            // hang the test.
            if (daily->coinPool().coinsInAir() == 0 && frame > 60) break;
        }
        return changes;
    }

    SceneObject* screen = nullptr;
    DailyRewardsManager* daily = nullptr;
};

TEST_F(DailyRewardsManagerTest, AFreshInstallOpensOnItsFirstDayUnlockedInLightGreen) {
    Open();
    EXPECT_EQ(Countdown(), "00:00:00");
    Button& first = ButtonOf(0, "Coins");
    EXPECT_TRUE(first.interactable);
    // The highlight is put on the control's Face, which is the colour read here and the one that
    // closing has to restore.
    EXPECT_EQ(Background(0, "Coins").color, (Color{0.6659788f, 1.0f, 0.4292453f, 1.0f}));
    EXPECT_FALSE(ButtonOf(1, "Coins").interactable) << "only the day that is due";
    EXPECT_FALSE(ButtonOf(0, "CoinChest").interactable) << "a hidden control is never unlocked";
    EXPECT_EQ(Get<Text>(DAYS + "1/Amount").text, "50");
}

TEST_F(DailyRewardsManagerTest, APlainCoinFlightOf100Over7CountsUp14AtATimeAndLandsOnTheTrueBalance) {
    Config().DailyRewardSettings.coinsReward[0] = 100;
    // The number of coins belongs to the screen and the amount to the configuration; both are
    // indexed by day.
    daily->coinsQuanity[0] = 7;
    Storage().SetCurrentMoneyIndex(250);
    Open();
    EXPECT_EQ(WalletLabel(), "250");

    daily->ButtonFuncCoins(&Control(0, "Coins"));
    EXPECT_EQ(Preferences::GetInt(StorageManager::SCORE_MONEY_KEY), 350) << "credited at the press";
    EXPECT_FALSE(ButtonOf(0, "Coins").interactable);
    EXPECT_EQ(daily->shownCoins(), 250) << "the display waits for the coins";
    EXPECT_EQ(Events("AddResources", "DailyReward"), 1);
    EXPECT_EQ(Preferences::GetInt(DailyCalendar::DAY_INDEX_KEY), 1);
    EXPECT_EQ(Preferences::GetInt(DailyCalendar::HOUR_SYS), 10);

    // Six coins add 14 each, from 250 to 334, and the last adds 16 to reach 350.
    EXPECT_EQ(DisplayChanges(), (std::vector<int>{264, 278, 292, 306, 320, 334, 350}));
    EXPECT_EQ(WalletLabel(), "350");
    // Only hours and minutes are compared, as the seconds depend on how many frames the flight
    // took.
    EXPECT_EQ(Countdown().substr(0, 6), "23:59:") << "the wait runs from the claim";
    for (const Ref<SceneObject>& coin : daily->coinPool().coins()) EXPECT_FALSE(coin->IsActiveSelf());
}

TEST_F(DailyRewardsManagerTest, AShareOfZeroLeavesTheDisplayStillUntilTheLastCoin) {
    Config().DailyRewardSettings.coinsReward[0] = 3;
    daily->coinsQuanity[0] = 5;
    Open();
    daily->ButtonFuncCoins(&Control(0, "Coins"));
    // 3 over 5 is a share of 0, so four landings change nothing and the fifth brings all 3.
    EXPECT_EQ(DisplayChanges(), (std::vector<int>{3}));
}

TEST_F(DailyRewardsManagerTest, OnlyAPressOfTheDueDaysOwnControlClaimsAndOnlyOnce) {
    struct Press {
        const char* what;
        int day;
        const char* kind;
        bool claims;
    };
    Open();
    // The rows run in order on one open screen. The first two are tried while the first day is
    // still due, the last two after it has been claimed, so moving a row changes what it tests.
    const Press presses[] = {
        {"a control of another day", 1, "Coins", false},
        {"a control of the day from another list", 0, "CoinChest", false},
        {"the due day's own control", 0, "Coins", true},
        {"the same control again", 0, "Coins", false},
        {"the next day's control before its wait is over", 1, "Coins", false},
    };
    int wallet = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        daily->ButtonFuncCoins(&Control(press.day, press.kind));
        // The first day's authored reward is 50 coins, credited once in the whole table.
        if (press.claims) wallet += 50;
        EXPECT_EQ(Storage().CurrentMoneyIndex(), wallet);
        EXPECT_EQ(DailyCalendar::Instance()->DayIndex(), press.claims || wallet > 0 ? 1 : 0);
    }
    EXPECT_EQ(Events("AddResources", "DailyReward"), 1);
}

TEST_F(DailyRewardsManagerTest, ATapOnTheUnlockedDayClaimsItThroughItsBinding) {
    Open();
    const auto corners = Control(0, "Coins").FindComponent<LayoutRect>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the control.
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    // Press and release go into separate frames, as a real tap would. Other tests call the handler
    // directly; this one also covers the route from input through the button's binding.
    Input::state().Push(InputEvent::Down(0, centre));
    Frames(1, DT);
    Input::state().Push(InputEvent::Up(0, centre));
    Frames(1, DT);
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 50);
}

TEST_F(DailyRewardsManagerTest, TheCountdownRunsOutWhileTheScreenIsOpenAndTheDayUnlocksInThatFrame) {
    ASSERT_TRUE(DailyCalendar::Instance()->StartTimer());
    // The claim was made at the fixture's start time, so 24 hours less 2 seconds later leaves 2
    // seconds to run.
    DeviceClock::Set(DeviceClock::FromSeconds(DeviceClock::SecondsOf(CHRISTMAS_EVE) + 24 * 3600 - 2));
    Open();
    EXPECT_EQ(Countdown(), "00:00:02");
    // The 5-second limit ends the loop should the countdown stick. No frame runs between the loop
    // and the checks below, so the label and the button are read in the same state.
    while (Countdown() != "00:00:00" && Time::SecondsExact() < 5.0) {
        EXPECT_FALSE(ButtonOf(1, "Coins").interactable);
        Frames(1, DT);
    }
    EXPECT_EQ(Countdown(), "00:00:00");
    EXPECT_TRUE(ButtonOf(1, "Coins").interactable) << "in the same frame";
}

TEST_F(DailyRewardsManagerTest, ClosingMidFlightHidesTheCoinsAndTheCreditStands) {
    Config().DailyRewardSettings.coinsReward[6] = 500;
    // Index 6 is the seventh day, whose control is a coin chest.
    Config().DailyRewardSettings.dayIndex = 6;
    Open();
    daily->OpenChestCoins(&Control(6, "CoinChest"));
    // The credit is there before the lid has moved, so closing the screen later cannot lose it.
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 500);
    RunFor(1.7);  // the chest has opened and its coins are flying
    ASSERT_GT(daily->coinPool().coinsInAir(), 0);
    EXPECT_EQ(Get<Text>(DAYS + "7/CoinChest/Face/Caption").text, "500");
    EXPECT_FALSE(Object(DAYS + "7/CoinChest/Face/Unit").IsActiveSelf());
    Close();
    EXPECT_EQ(daily->coinPool().coinsInAir(), 0);
    for (const Ref<SceneObject>& coin : daily->coinPool().coins()) {
        EXPECT_FALSE(coin->IsActiveSelf());
        // Kill returns how many tweens it stopped; 0 shows that closing had already ended them.
        // One left running would go on moving a coin that the pool may hand out again.
        EXPECT_EQ(Tweens::Kill(coin->transform()), 0) << "no tween left on a pooled coin";
    }
    EXPECT_EQ(Preferences::GetInt(StorageManager::SCORE_MONEY_KEY), 500);
    Open();
    // The reopened screen takes its counter from the wallet and not from where the broken-off
    // flight had stopped.
    EXPECT_EQ(WalletLabel(), "500");
    EXPECT_TRUE(Object(DAYS + "7/CoinChest/Face/Unit").IsActiveSelf()) << "the chest is closed again";
    EXPECT_TRUE(Get<Text>(DAYS + "7/CoinChest/Face/Caption").text.empty());
    EXPECT_EQ(Object(DAYS + "7/CoinChest/Face/Unit/LidHolder/Lid").transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(DailyRewardsManagerTest, ClosingTakesBackTheHighlightAndLocksEveryControl) {
    Open();
    ASSERT_TRUE(ButtonOf(0, "Coins").interactable);
    Close();
    EXPECT_FALSE(ButtonOf(0, "Coins").interactable);
    // A tint left behind would still mark this day when another one is due at the next opening.
    EXPECT_EQ(Background(0, "Coins").color, Color::White());
}

TEST_F(DailyRewardsManagerTest, TwoItemChestsOpenedTogetherEachShowTheItemTheyGranted) {
    // The controls are swapped before Open(), because only a visible control is unlocked.
    for (int day : {0, 1}) {  // for this test days 1 and 2 offer item chests
        Control(day, "Coins").Activate(false);
        Control(day, "ItemChest").Activate(true);
    }
    auto& settings = Config().DailyRewardSettings;
    ASSERT_EQ(settings.dropItems.size(), 3u);
    // The first chest takes entry 2 and the rotation wraps, so the second takes entry 0.
    settings.dropIndex = 2;  // on the last entry of the rotation
    Open();
    daily->OpenChestItem(&Control(0, "ItemChest"));
    EXPECT_EQ(settings.dropIndex, 0) << "the rotation wraps";
    // Makes the second day due without the 24-hour wait, so its chest can be opened half a second
    // after the first. Each chest has to remember its own item: one shared current item would put
    // the second name on both.
    DailyCalendar::Instance()->MakeDue();
    RunFor(0.5);
    ASSERT_TRUE(ButtonOf(1, "ItemChest").interactable);
    daily->OpenChestItem(&Control(1, "ItemChest"));
    RunFor(3.0);

    const std::string first = settings.dropItems[2].name, second = settings.dropItems[0].name;
    EXPECT_EQ(Get<Text>(DAYS + "1/ItemChest/Face/Caption").text, "VIKING HELMET");
    EXPECT_EQ(Get<Text>(DAYS + "2/ItemChest/Face/Caption").text, "STAR SHADES");
    EXPECT_EQ(Get<Image>(DAYS + "1/ItemChest/Face/Reward").sprite, settings.itemsImages[2]);
    EXPECT_EQ(Get<Image>(DAYS + "2/ItemChest/Face/Reward").sprite, settings.itemsImages[0]);
    EXPECT_FALSE(Object(DAYS + "1/ItemChest/Face/Unit").IsActiveSelf());
    for (const std::string& item : {first, second}) {
        EXPECT_TRUE(PlayerInventory::Instance()->CheckAccessItemInf(ItemLibrary::IdOf(item))) << item;
    }
    EXPECT_EQ(Events("AddItem", "DailyReward"), 2);
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 0) << "an item chest credits no coins";
    EXPECT_EQ(DailyCalendar::Instance()->DayIndex(), 2);
}

TEST_F(DailyRewardsManagerTest, AnItemTheCatalogueDoesNotKnowIsNeitherGrantedNorReported) {
    Config().DailyRewardSettings.dayIndex = 2;
    Config().DailyRewardSettings.dropItems = {ItemRef{"NoSuchItem"}};
    // With no picture configured for the entry, the chest falls back to emptySprite instead of
    // reading past the end of the list.
    Config().DailyRewardSettings.itemsImages.clear();
    LogCapture log;
    Open();
    daily->OpenChestItem(&Control(2, "ItemChest"));
    EXPECT_TRUE(log.Contains("\"NoSuchItem\" is not in the catalogue"));
    // The claim goes through, but an item outside the catalogue has no grant behind it and must
    // not be counted as one.
    EXPECT_EQ(Events("AddItem", "DailyReward"), 0);
    RunFor(2.0);
    EXPECT_EQ(Get<Text>(DAYS + "3/ItemChest/Face/Caption").text, "NOSUCHITEM") << "the chest still shows it";
    EXPECT_EQ(Get<Image>(DAYS + "3/ItemChest/Face/Reward").sprite, daily->emptySprite);
}

// Adds a second room, so the tests can tell entering the right one from merely showing a room, and
// starts on index 4, the fifth day, whose control is a room chest.
class DailyRoomChestTest : public DailyRewardsManagerTest {
protected:
    DailyRoomChestTest() {
        SceneObject& spare = scene.CreateObject("Spare Room");
        daily->roomsCanvas = {Ref<SceneObject>(&Object("ChestRoom")), Ref<SceneObject>(&spare)};
        Config().DailyRewardSettings.dayIndex = 4;
    }
    SceneObject& Room() { return Object("ChestRoom"); }
    CanvasEffectManager& Fade() { return *Singleton<CanvasEffectManager>::Instance(); }
};

TEST_F(DailyRoomChestTest, ARoomChestSwitchesRoomsWhenTheFadeIsFullyDarkAndHidesEveryOtherRoom) {
    Open();
    daily->OpenChestRoom(&Control(4, "RoomChest"));
    EXPECT_EQ(DailyCalendar::Instance()->DayIndex(), 5);
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 0);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(Events("AddResources", "DailyReward") + Events("AddItem", "DailyReward"), 0) << "nothing to report";
    // Just short of the second that the lid takes.
    RunFor(0.95);
    EXPECT_FALSE(Fade().running()) << "the fade waits for the lid";
    // Runs until the switch hides the screen, checking in every frame before it that the room is
    // still hidden; the player must not see it appear before the dark. The 3-second limit stops
    // the loop if the switch never comes.
    while (screen->IsActiveSelf() && Time::SecondsExact() < 3.0) {
        EXPECT_FALSE(Room().IsActiveSelf());
        Frames(1, DT);
    }
    // The clock includes the frame spent in Open() and advances in whole frames, hence the
    // tolerance.
    EXPECT_NEAR(Time::SecondsExact(), 1.5, 0.06) << "the lid's second, then half a second to dark";
    EXPECT_FLOAT_EQ(Fade().opacity(), 1.0f);
    EXPECT_TRUE(Room().IsActiveSelf());
    EXPECT_FALSE(Object("Spare Room").IsActiveSelf());
    // The rotation has moved from room 0 to 1, so the next room chest would lead to the spare
    // room.
    EXPECT_EQ(Config().DailyRewardSettings.roomIndex, 1);
}

TEST_F(DailyRoomChestTest, ClosingTheScreenWhileTheLidPopsStillEntersTheRoom) {
    // The list holds one room, so index 1 wraps to 0, and after entering it the index wraps to 0
    // again.
    Config().DailyRewardSettings.roomIndex = 1;  // past the room: the rotation wraps onto the chest room
    daily->roomsCanvas = {Ref<SceneObject>(&Room())};
    Open();
    daily->OpenChestRoom(&Control(4, "RoomChest"));
    RunFor(0.5);
    // Half a second in, the lid is still moving and the fade has not begun. The day is already
    // claimed, so the room has to open right at the closing or its reward would be lost.
    Close();
    EXPECT_TRUE(Room().IsActiveSelf());
    // Runs past the moment when the lid would have finished, to catch a fade started by a callback
    // left behind.
    RunFor(2.0);
    EXPECT_FALSE(Fade().running()) << "the stopped lid starts no fade";
    EXPECT_EQ(Config().DailyRewardSettings.roomIndex, 0);
}

TEST_F(DailyRewardsManagerTest, TheCKeyMakesTheDayDueOnlyWithDeveloperKeys) {
    Open();
    // Claims the first day, so the second is waiting and the key has something to change.
    daily->ButtonFuncCoins(&Control(0, "Coins"));
    for (const bool devKeys : {false, true}) {
        SCOPED_TRACE(devKeys ? "with --dev-keys" : "without");
        DeveloperMode::EnableKeys(devKeys);
        Input::state().Push(InputEvent::KeyPress("c"));
        Frames(1, DT);
        // The release is sent too, so the second pass begins with a new press and not a key still
        // held down.
        Input::state().Push(InputEvent::KeyRelease("c"));
        Frames(1, DT);
        EXPECT_EQ(DailyCalendar::Instance()->IsDue(), devKeys);
        EXPECT_EQ(ButtonOf(1, "Coins").interactable, devKeys);
        EXPECT_EQ(DailyCalendar::Instance()->DayIndex(), 1) << "the calendar stays on its day";
    }
    // The switch is shared by the whole program, so it is turned off again for the tests that
    // follow.
    DeveloperMode::EnableKeys(false);
}

TEST_F(DailyRewardsManagerTest, TheDaysAlreadyClaimedThisRoundCarryTheirMark) {
    Open();
    EXPECT_FALSE(Object(DAYS + "1/Claimed").IsActiveSelf());
    daily->ButtonFuncCoins(&Control(0, "Coins"));
    // No frame runs between the claim and the check, so the mark has to be set by the press itself
    // and not when the coins land.
    EXPECT_TRUE(Object(DAYS + "1/Claimed").IsActiveSelf());
    EXPECT_FALSE(Object(DAYS + "2/Claimed").IsActiveSelf());
}

}  // namespace
