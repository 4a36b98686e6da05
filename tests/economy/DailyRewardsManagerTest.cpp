#include "economy/DailyRewardsManager.h"

#include "economy/DailyCalendar.h"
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
    EXPECT_EQ(Background(0, "Coins").color, (Color{0.6659788f, 1.0f, 0.4292453f, 1.0f}));
    EXPECT_FALSE(ButtonOf(1, "Coins").interactable) << "only the day that is due";
    EXPECT_FALSE(ButtonOf(0, "CoinChest").interactable) << "a hidden control is never unlocked";
    EXPECT_EQ(Get<Text>(DAYS + "1/Amount").text, "50");
}

TEST_F(DailyRewardsManagerTest, APlainCoinFlightOf100Over7CountsUp14AtATimeAndLandsOnTheTrueBalance) {
    Config().DailyRewardSettings.coinsReward[0] = 100;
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

    EXPECT_EQ(DisplayChanges(), (std::vector<int>{264, 278, 292, 306, 320, 334, 350}));
    EXPECT_EQ(WalletLabel(), "350");
    EXPECT_EQ(Countdown().substr(0, 6), "23:59:") << "the wait runs from the claim";
    for (const Ref<SceneObject>& coin : daily->coinPool().coins()) EXPECT_FALSE(coin->IsActiveSelf());
}

TEST_F(DailyRewardsManagerTest, AShareOfZeroLeavesTheDisplayStillUntilTheLastCoin) {
    Config().DailyRewardSettings.coinsReward[0] = 3;
    daily->coinsQuanity[0] = 5;
    Open();
    daily->ButtonFuncCoins(&Control(0, "Coins"));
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
        if (press.claims) wallet += 50;
        EXPECT_EQ(Storage().CurrentMoneyIndex(), wallet);
        EXPECT_EQ(DailyCalendar::Instance()->DayIndex(), press.claims || wallet > 0 ? 1 : 0);
    }
    EXPECT_EQ(Events("AddResources", "DailyReward"), 1);
}

TEST_F(DailyRewardsManagerTest, ATapOnTheUnlockedDayClaimsItThroughItsBinding) {
    Open();
    const auto corners = Control(0, "Coins").FindComponent<LayoutRect>()->GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    Input::state().Push(InputEvent::Down(0, centre));
    Frames(1, DT);
    Input::state().Push(InputEvent::Up(0, centre));
    Frames(1, DT);
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 50);
}

TEST_F(DailyRewardsManagerTest, TheCountdownRunsOutWhileTheScreenIsOpenAndTheDayUnlocksInThatFrame) {
    ASSERT_TRUE(DailyCalendar::Instance()->StartTimer());
    DeviceClock::Set(DeviceClock::FromSeconds(DeviceClock::SecondsOf(CHRISTMAS_EVE) + 24 * 3600 - 2));
    Open();
    EXPECT_EQ(Countdown(), "00:00:02");
    while (Countdown() != "00:00:00" && Time::SecondsExact() < 5.0) {
        EXPECT_FALSE(ButtonOf(1, "Coins").interactable);
        Frames(1, DT);
    }
    EXPECT_EQ(Countdown(), "00:00:00");
    EXPECT_TRUE(ButtonOf(1, "Coins").interactable) << "in the same frame";
}

TEST_F(DailyRewardsManagerTest, ClosingMidFlightHidesTheCoinsAndTheCreditStands) {
    Config().DailyRewardSettings.coinsReward[6] = 500;
    Config().DailyRewardSettings.dayIndex = 6;
    Open();
    daily->OpenChestCoins(&Control(6, "CoinChest"));
    EXPECT_EQ(Storage().CurrentMoneyIndex(), 500);
    RunFor(1.7);  // the chest has opened and its coins are flying
    ASSERT_GT(daily->coinPool().coinsInAir(), 0);
    EXPECT_EQ(Get<Text>(DAYS + "7/CoinChest/Face/Caption").text, "500");
    EXPECT_FALSE(Object(DAYS + "7/CoinChest/Face/Unit").IsActiveSelf());
    Close();
    EXPECT_EQ(daily->coinPool().coinsInAir(), 0);
    for (const Ref<SceneObject>& coin : daily->coinPool().coins()) {
        EXPECT_FALSE(coin->IsActiveSelf());
        EXPECT_EQ(Tweens::Kill(coin->transform()), 0) << "no tween left on a pooled coin";
    }
    EXPECT_EQ(Preferences::GetInt(StorageManager::SCORE_MONEY_KEY), 500);
    Open();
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
    EXPECT_EQ(Background(0, "Coins").color, Color::White());
}

}  // namespace
