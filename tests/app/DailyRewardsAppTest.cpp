// The daily rewards through the real binary with its device clock set: what
// the bot prints, what the store keeps and what analytics received agree.
#include "platform/clock/DeviceClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/BotLedger.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Drives the daily rewards by launching the game again and again over one data directory, each
// time with a chosen device clock, so days pass without waiting. Play starts one launch and parses
// the claim and wait lines it printed, and Read fetches the claim date and day index that the
// launch stored. Times are seconds counted from a fixed start, so a test can compute its next
// launch from the claim stored by the last one. RewardEvents adds up the analytics side for
// comparison with the printed rewards.
constexpr long long HOUR = 3600;
// The zero point of the time scale in these tests: `after` in Play and lastClaim in Stored both
// count from here, so the two can be compared directly.
const LocalDateTime CHRISTMAS_EVE{2026, 12, 24, 10, 0, 0};

// Goes through seconds so that hours carry over into days. 2 * HOUR gives 2026-12-24T12:00:00 and
// 25 * HOUR gives 2026-12-25T11:00:00. A negative offset lies before the start.
std::string ClockText(long long secondsAfterChristmasEve) {
    const LocalDateTime t = DeviceClock::FromSeconds(DeviceClock::SecondsOf(CHRISTMAS_EVE) + secondsAfterChristmasEve);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

struct Claim {
    std::string line;
    int day;
    std::string kind;   // coins, item or room
    std::string value;  // the coins, the item or the room
};

// `wait` stays empty if no wait line was printed, which differs from a wait of zero seconds. Tests
// must check it before reading it.
struct Launch {
    std::string output;
    std::vector<Claim> claims;  // "daily day=D ..." lines of a claim
    std::optional<long long> wait;    // seconds the "daily wait=" line showed
};

// One launch of the bot over `data` with the clock `after` seconds past Christmas Eve, 10:00.
Launch Play(const fs::path& data, long long after) {
    const GameRun run = RunGame("--headless --autoplay --levels 1 --seed 1 --log-level warning --data-dir " +
                                data.string() + " --clock " + ClockText(after));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    static const std::regex claim(R"(^daily day=(\d+) (coins|item|room)=(\w+) wallet=(-?\d+)$)");
    static const std::regex wait(R"(^daily wait=(\d\d):(\d\d):(\d\d) wallet=-?\d+$)");
    Launch launch{run.output, {}, {}};
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // A line is tried as a claim first and then as a wait. Claims pile up in order, while a
        // later wait line replaces an earlier one. "22:00:00" becomes 22 * 3600 = 79200 seconds.
        if (std::regex_match(line, m, claim)) launch.claims.push_back({line, std::stoi(m[1]), m[2], m[3]});
        else if (std::regex_match(line, m, wait))
            launch.wait = std::stoll(m[1]) * HOUR + std::stoll(m[2]) * 60 + std::stoll(m[3]);
    }
    return launch;
}

struct Stored {
    long long lastClaim;  // seconds past Christmas Eve, 10:00
    int dayIndex;
};

// The store keeps the claim date as six separate numbers. They are put together and turned into
// the distance from the start, so a claim stored as 10:00:05 on the first day reads as 5.
Stored Read(const fs::path& data) {
    auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
    const LocalDateTime t{store->GetInt("YearSYS"), store->GetInt("MonthSYS"), store->GetInt("DaySYS"),
                          store->GetInt("HourSYS"), store->GetInt("MinuteSYS"), store->GetInt("SecondSYS")};
    return {DeviceClock::SecondsOf(t) - DeviceClock::SecondsOf(CHRISTMAS_EVE), store->GetInt("DailyDayIndex")};
}

// The bot acts within its first seconds; a claim is dated that much after the launch.
constexpr long long RUN_SECONDS = 30;

// The five launches build on one another through the store, so their order matters: first claim,
// too early, due, clock turned back, away too long.
TEST(DailyRewardsAppTest, AClockWalkClaimsWhenDueAndOnlyThen) {
    TempDirectory temp;
    const fs::path data = temp / "data";

    const Launch fresh = Play(data, 0);
    ASSERT_EQ(fresh.claims.size(), 1u) << "a fresh install's first day is due at once\n" << fresh.output;
    EXPECT_EQ(fresh.claims[0].line, "daily day=1 coins=50 wallet=50");
    const Stored first = Read(data);
    EXPECT_GE(first.lastClaim, 0);
    // The claim is dated when the bot takes it, not when the game starts, so the tests allow up to
    // RUN_SECONDS after the launch.
    EXPECT_LT(first.lastClaim, RUN_SECONDS);
    EXPECT_EQ(first.dayIndex, 1);

    const Launch later = Play(data, 2 * HOUR);
    EXPECT_TRUE(later.claims.empty()) << later.output;
    ASSERT_TRUE(later.wait) << later.output;
    EXPECT_NEAR(static_cast<double>(*later.wait), 22.0 * HOUR, RUN_SECONDS) << "22:00:00 give or take the run's seconds";
    // A launch that is too early must leave the stored date alone; moving it would push the next
    // reward further away with each visit.
    EXPECT_EQ(Read(data).lastClaim, first.lastClaim);

    // 25 hours after the stored claim is past the 24-hour wait but well short of the absence that
    // resets the calendar, so day 2 follows day 1.
    const Launch nextDay = Play(data, first.lastClaim + 25 * HOUR);
    ASSERT_EQ(nextDay.claims.size(), 1u) << nextDay.output;
    EXPECT_EQ(nextDay.claims[0].day, 2);
    EXPECT_EQ(nextDay.claims[0].value, "75");
    const Stored second = Read(data);
    EXPECT_EQ(second.dayIndex, 2);
    EXPECT_GE(second.lastClaim, first.lastClaim + 25 * HOUR);

    const long long turnedBack = second.lastClaim - 3 * HOUR;
    const Launch back = Play(data, turnedBack);
    EXPECT_TRUE(back.claims.empty()) << "a clock turned back gives no second claim\n" << back.output;
    ASSERT_TRUE(back.wait) << back.output;
    // Three hours before the last claim, an unchanged date would show 24 + 3 = 27 hours left. 24
    // hours means that the claim was dated again to the current clock, which the stored values
    // below confirm.
    EXPECT_NEAR(static_cast<double>(*back.wait), 24.0 * HOUR, RUN_SECONDS) << "a full wait from the clock";
    const Stored redated = Read(data);
    EXPECT_GE(redated.lastClaim, turnedBack);
    EXPECT_LT(redated.lastClaim, turnedBack + RUN_SECONDS);
    // Turning the clock back costs waiting time but no progress: the day index stays at 2.
    EXPECT_EQ(redated.dayIndex, 2);

    // Counted from the new claim date, not from the one before the clock went back. The day index
    // is 1 again afterwards because the first day is claimed in the same launch.
    const Launch away = Play(data, redated.lastClaim + 49 * HOUR);
    ASSERT_EQ(away.claims.size(), 1u) << away.output;
    EXPECT_EQ(away.claims[0].day, 1) << "two days away: the calendar is back on its first day";
    EXPECT_EQ(Read(data).dayIndex, 1);
}

struct EventSums {
    int count = 0;
    double amount = 0;
};

// Groups reward events by event name and source, so coins from a daily reward are found under
// "AddResources DailyReward". A line that is not valid JSON throws here and fails the test.
std::map<std::string, EventSums> RewardEvents(const fs::path& file) {
    std::map<std::string, EventSums> sums;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string name = event.value("name", "");
        // The filter comes before the parameters are read: the event is const, and operator[] on a
        // const object requires the key to exist.
        if (name != "AddResources" && name != "AddItem") continue;
        std::string source;
        // Stays 0 for an event without the amount parameter, which then raises the count but not
        // the sum.
        double amount = 0;
        for (const auto& p : event["parameters"]) {
            if (p["key"] == "GetType") source = p["value"];
            if (p["key"] == "AmountOfAddCurrency") amount = p["value"];
        }
        EventSums& sum = sums[name + " " + source];
        ++sum.count;
        sum.amount += amount;
    }
    return sums;
}

TEST(DailyRewardsAppTest, SevenDaysOfLaunchesClaimSevenRewardsAndTheLedgerAddsUp) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    std::string all;
    std::vector<std::string> kinds;
    int dailyCoins = 0;
    long long at = 0;
    for (int day = 1; day <= 7; ++day) {
        const Launch launch = Play(data, at);
        ASSERT_EQ(launch.claims.size(), 1u) << "day " << day << "\n" << launch.output;
        EXPECT_EQ(launch.claims[0].day, day);
        kinds.push_back(launch.claims[0].kind);
        if (launch.claims[0].kind == "coins") dailyCoins += std::stoi(launch.claims[0].value);
        all += launch.output;
        // The next launch is measured from the stored claim, so the seconds a run takes before
        // claiming cannot add up. The gap stays at 25 hours, late enough to be due and early
        // enough to keep the streak.
        at = Read(data).lastClaim + 25 * HOUR;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"coins", "coins", "item", "coins", "room", "coins", "coins"}));
    EXPECT_EQ(dailyCoins, 50 + 75 + 150 + 300 + 500);

    // The seven outputs are joined in the order they were played, so the ledger can follow one
    // wallet from 0 through all launches to the stored balance.
    const int wallet = CheckLedger(all, 0);
    EXPECT_EQ(PreferenceStore::Open(data / PreferenceStore::FILE_NAME)->GetInt("ScoreMoneyKey"), wallet);

    static const std::regex chest(R"(^chestroom chest=\d+ (coins|item)=(\w+) wallet=-?\d+$)");
    int chestLines = 0, chestItems = 0, chestCoins = 0;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, chest)) continue;
        ++chestLines;
        if (m[1] == "item") ++chestItems;
        else chestCoins += std::stoi(m[2]);
    }
    // Nine lines split into one item and eight coin rewards, the same split that the ChestRoom
    // events must show below.
    EXPECT_EQ(chestLines, 9) << "the room chest led to the chest room and every key was used";
    EXPECT_EQ(chestItems, 1);

    // Not const, because operator[] adds a missing group with a count of 0. An event that was
    // never sent then fails the comparison instead of throwing.
    auto events = RewardEvents(data / "analytics.jsonl");
    // Of the seven days five gave coins and one an item. The remaining day gave a room, whose
    // contents are counted under ChestRoom.
    EXPECT_EQ(events["AddResources DailyReward"].count, 5);
    EXPECT_DOUBLE_EQ(events["AddResources DailyReward"].amount, dailyCoins);
    EXPECT_EQ(events["AddItem DailyReward"].count, 1);
    EXPECT_EQ(events["AddResources ChestRoom"].count, 8);
    EXPECT_DOUBLE_EQ(events["AddResources ChestRoom"].amount, chestCoins);
    EXPECT_EQ(events["AddItem ChestRoom"].count, 1);
}

}  // namespace
