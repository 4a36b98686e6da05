// The bot shops in the real game: what it prints, what the store keeps and
// what analytics received agree, and no kill splits a purchase in two.
#include "core/ItemLibrary.h"
#include "platform/clock/DeviceClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/StoredWealth.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace splashrun;

namespace {

namespace fs = std::filesystem;

struct Purchase {
    std::string item;
    int price;
    int wallet;
};

std::vector<Purchase> Purchases(const std::string& output) {
    static const std::regex pattern(R"(^shop item=(\w+) price=(\d+) wallet=(-?\d+)$)");
    std::vector<Purchase> found;
    std::istringstream in(output);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, pattern)) found.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
    return found;
}

int SlotOf(const std::string& item) {
    const auto& slots = StoredWealth::Catalogue();
    return static_cast<int>(std::find(slots.begin(), slots.end(), item) - slots.begin());
}

TEST(ShopAppTest, SixLevelsOfAutoplayBuyWhatTheWalletAffordsAndTheLastBuyIsWorn) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    const GameRun run = RunGame("--headless --autoplay --levels 6 --seed 1 --log-level warning --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Purchase> bought = Purchases(run.output);
    ASSERT_FALSE(bought.empty()) << run.output;
    auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
    for (const Purchase& purchase : bought) {
        EXPECT_EQ(purchase.price, StoredWealth::Prices().at(purchase.item));
        EXPECT_EQ(store->GetInt("Slot " + std::to_string(SlotOf(purchase.item))), 1) << purchase.item;
    }
    const StoredWealth wealth = StoredWealth::Of(data);
    // Owned: what was bought and what the wheel and the chests handed out.
    std::set<std::string> expected;
    for (const Purchase& purchase : bought) expected.insert(purchase.item);
    static const std::regex dropped(R"(^(wheel|chest) item=(\w+) .*wallet=-?\d+$)");
    std::istringstream lines(run.output);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, m, dropped)) expected.insert(m[2]);
    EXPECT_EQ(std::set<std::string>(wealth.owned.begin(), wealth.owned.end()), expected);
    EXPECT_EQ(wealth.wallet, store->GetInt("ScoreMoneyKey"));
    EXPECT_EQ(store->GetInt("WornItemID"), ItemLibrary::IdOfPath("items/" + bought.back().item + ".json"))
        << "the bot wears what it bought last";

    // Each purchase reached both services: the Sink of the progression one, "SpendResources" of the other.
    std::ifstream events(data / "analytics.jsonl");
    std::vector<nlohmann::json> spends;
    int sinks = 0;
    for (std::string line; std::getline(events, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["name"] == "Sink") ++sinks;
        if (event["name"] == "SpendResources") spends.push_back(event);
    }
    EXPECT_EQ(sinks, static_cast<int>(bought.size()));
    ASSERT_EQ(spends.size(), bought.size());
    EXPECT_EQ(spends[0]["parameters"][1]["value"], static_cast<double>(bought[0].price));
    EXPECT_EQ(spends[0]["parameters"][3]["value"],
              std::to_string(ItemLibrary::IdOfPath("items/" + bought[0].item + ".json")));
}

pid_t StartBot(const fs::path& data, int& output) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        const std::string dir = data.string();
        execl(SPLASHRUN_BINARY, SPLASHRUN_BINARY, "--headless", "--autoplay", "--levels", "1", "--log-level", "off",
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    output = fds[0];
    return child;
}

using Clock = std::chrono::steady_clock;

// Runs the bot over `data` and kills it at `deadline`, or sooner: `afterPurchase`
// once it has printed a purchase (the moments around a purchase are the ones
// that matter, and the level is never reached). Returns what it printed.
std::string RunAndKill(const fs::path& data, Clock::duration deadline, Clock::duration afterPurchase) {
    int output = -1;
    const pid_t child = StartBot(data, output);
    const Clock::time_point start = Clock::now();
    Clock::time_point killAt = start + deadline;
    std::string printed;
    char buffer[512];
    while (Clock::now() < killAt) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(killAt - Clock::now());
        timeval wait{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(output, &readable);
        if (select(output + 1, &readable, nullptr, nullptr, &wait) <= 0) break;
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, static_cast<size_t>(got));
        if (printed.find("shop item=") != std::string::npos) killAt = std::min(killAt, Clock::now() + afterPurchase);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(got));
    close(output);
    return printed;
}

// Coins the lines say were won or paid out (purchases only move coins into items).
int CoinsEarned(const std::string& output) {
    static const std::regex win(R"(^level=\d+ outcome=win coins=(\d+) .*)");
    static const std::regex payout(R"(^piggy payout=(\d+) .*)");
    int coins = 0;
    std::istringstream in(output);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, win) || std::regex_match(line, m, payout)) coins += std::stoi(m[1]);
    return coins;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

TEST(ShopAppTest, AKillAtAnyMomentOfShoppingKeepsTheCoinsAndWhatTheyBoughtTogether) {
    constexpr int START_WALLET = 20000;  // more than the whole shop costs
    TempDirectory temp;
    const fs::path data = temp / "data";
    ASSERT_EQ(RunGame("--headless --frames 1 --log-level off --data-dir " + data.string()).exitCode, 0);
    {
        auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        store->SetInt("ScoreMoneyKey", START_WALLET);
        // A daily reward claimed just now: no claim of coins comes between the kills and the purchases.
        const LocalDateTime now = DeviceClock::Now();
        for (const auto& [key, value] : {std::pair{"YearSYS", now.year}, {"MonthSYS", now.month}, {"DaySYS", now.day},
                                         {"HourSYS", now.hour}, {"MinuteSYS", now.minute}, {"SecondSYS", now.second}})
            store->SetInt(key, value);
    }

    // How long a first purchase takes on this machine now; kills fall anywhere
    // from the start to half as long again.
    const fs::path calibration = temp / "calibration";
    fs::copy(data, calibration);
    const Clock::time_point before = Clock::now();
    // The cap is generous: a loaded or sanitized machine takes long to reach the shop.
    ASSERT_FALSE(Purchases(RunAndKill(calibration, std::chrono::seconds(120), {})).empty()) << "the bot never shopped";
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>((Clock::now() - before) * 3 / 2);

    std::mt19937 random(20240612);
    int earned = 0, purchases = 0;
    StoredWealth last = StoredWealth::Of(data);
    for (int round = 0; round < 20; ++round) {
        const std::chrono::microseconds deadline(std::uniform_int_distribution<long>(0, window.count())(random));
        const std::chrono::microseconds afterPurchase(std::uniform_int_distribution<long>(0, 30000)(random));
        const std::string printed = RunAndKill(data, deadline, afterPurchase);
        purchases += static_cast<int>(Purchases(printed).size());
        earned += CoinsEarned(printed);
        const StoredWealth after = StoredWealth::Of(data);
        // A win left unbanked by an earlier kill and banked at this start is won coins too.
        if (last.pendingWinCoins > 0 && (after.pendingWinCoins != last.pendingWinCoins ||
                                         after.pendingWalletBefore != last.pendingWalletBefore))
            earned += last.pendingWinCoins;
        last = after;
        // A level won but not yet banked is banked at the next start, so it is no loss;
        // purchases only move coins into what they bought.
        EXPECT_EQ(after.total() + after.pendingWinCoins, START_WALLET + earned)
            << "round " << round << " (kill after " << deadline.count() << " us): wallet " << after.wallet
            << ", items worth " << after.itemsValue << ", pending " << after.pendingWinCoins;
        EXPECT_EQ(IntegrityCheck(data / PreferenceStore::FILE_NAME), "ok") << "round " << round;
        if (after.owned.size() == StoredWealth::Catalogue().size()) {
            // Everything bought: take it all back at its price, so the next round shops again.
            auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
            store->BeginBatch();
            for (size_t slot = 0; slot < after.owned.size(); ++slot) store->SetInt("Slot " + std::to_string(slot), 0);
            store->SetInt("ScoreMoneyKey", after.wallet + after.itemsValue);
            store->SetInt("WornItemID", 0);
            ASSERT_TRUE(store->CommitBatch());
            last = StoredWealth::Of(data);
        }
    }
    EXPECT_GT(purchases, 0) << "some rounds lived long enough to buy";
}

}  // namespace
