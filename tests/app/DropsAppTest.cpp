// The bot spins the wheel and opens chests in the real game: what it prints,
// what the store keeps and what analytics received agree, and no kill during
// a spin splits the spin from its item.
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/StoredWealth.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;
// The source tree's own assets folder, so expected values come from the same JSON the project
// ships rather than from copies kept in the test.
const fs::path ASSETS = fs::path(SPLASHRUN_SOURCE_DIR) / "assets";

nlohmann::json Read(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// The shipped wheel's segments, in segment order.
std::vector<std::string> WheelSegments() {
    // Only the first object of the prefab is searched, so the wheel component has to sit on that
    // object.
    const nlohmann::json prefab = Read(ASSETS / "prefabs" / "FortuneWheel.json");
    for (const nlohmann::json& component : prefab["objects"][0]["components"])
        if (component["type"] == "FortuneWheel") return component["objectsOneByOne"].get<std::vector<std::string>>();
    // Without a wheel component the list is empty, and the segment lookup in the test then yields
    // 0 for every item.
    return {};
}

// Item asset name by its shown name ("Red Cap" -> "RedCap").
const std::map<std::string, std::string>& AssetNames() {
    // A function-local static runs the scan once, at the first call; later lookups reuse the map
    // instead of parsing each item file again for every grant line.
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> byShown;
        // The asset name is the file name without folder or extension, so items/RedCap.json gives
        // "RedCap". Two items with the same shown name would leave one entry, the one read last.
        for (const auto& entry : fs::directory_iterator(ASSETS / "items"))
            byShown[Read(entry.path())["name"]] = entry.path().stem().string();
        return byShown;
    }();
    return names;
}

// The position in the catalogue is the number in the store's "Slot N" keys. An item missing from
// the catalogue gives the catalogue's size, one past the last slot.
int SlotOf(const std::string& item) {
    const auto& slots = StoredWealth::Catalogue();
    return static_cast<int>(std::find(slots.begin(), slots.end(), item) - slots.begin());
}

// The groups of each line that matches, the whole line first.
std::vector<std::vector<std::string>> Matches(const std::string& output, const std::regex& pattern) {
    std::vector<std::vector<std::string>> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // The search sees one line at a time, so ^ and $ mean the ends of that line. The groups
        // are copied into strings here because the match points into `line`, which the next
        // getline overwrites. Index 0 is the matched text, which is the whole line only when the
        // pattern spans it.
        if (std::regex_search(line, m, pattern)) found.emplace_back(m.begin(), m.end());
    }
    return found;
}

// One shape for both services' reports of a grant, so that the two lists can be compared field by
// field.
struct ItemEvent {
    std::string getType, itemId;
};

// Reads the journal as one JSON object per line and keeps file order, which the test relies on to
// pair the two services' events by index. `service` picks which event name to look for; the
// event's own service field is not compared.
std::vector<ItemEvent> ItemEvents(const fs::path& journal, const std::string& service) {
    std::vector<ItemEvent> events;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        std::map<std::string, std::string> values;
        // Flattens the key/value list into a map. Non-string values are skipped because the map
        // holds strings, and a key that is absent reads back as an empty string.
        for (const auto& p : event["parameters"])
            if (p["value"].is_string()) values[p["key"]] = p["value"];
        if (service == "event" && event["name"] == "AddItem") events.push_back({values["GetType"], values["ItemID"]});
        // Sources in other currencies are passed over, since only those whose currency is "Item"
        // stand for a granted item.
        if (service == "progression" && event["name"] == "Source" && values["currency"] == "Item")
            events.push_back({values["itemType"], values["itemId"]});
    }
    return events;
}

TEST(DropsAppTest, SixLevelsUseSixSpinsAndTwoChestsAndEveryGrantIsOwnedAndReportedOnce) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    const GameRun run = RunGame("--headless --autoplay --levels 6 --seed 1 --log-level warning --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The number groups accept a minus sign, so a spin printed with a negative segment is still
    // counted and then fails the segment comparison, instead of vanishing from the list.
    const auto spins = Matches(run.output, std::regex(R"(^wheel item=(\w+) segment=(-?\d+) wallet=(-?\d+)$)"));
    const auto chests = Matches(run.output, std::regex(R"(^chest item=(\w+) wallet=(-?\d+)$)"));
    // The counts must hold before going on, because the code below indexes the spins and the
    // analytics lists directly.
    ASSERT_EQ(spins.size(), 6u) << run.output;
    ASSERT_EQ(chests.size(), 2u) << run.output;

    // The first three spins hand out the chosen variant's welcome order; each stops on its item's segment.
    auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
    // The welcome order depends on the variant this install drew, so it is looked up in the store
    // first; 0 selects VariantA and any other value VariantB.
    const std::string variant = store->GetInt("GameConfigVariant") == 0 ? "VariantA" : "VariantB";
    const auto welcome = Read(ASSETS / "config" / "variants" / (variant + ".json"))["RailsDropSettingsVarient"]
                                                                                      ["railsDropObjects"];
    const std::vector<std::string> segments = WheelSegments();
    std::vector<std::string> granted;
    for (size_t i = 0; i < spins.size(); ++i) {
        const std::string item = spins[i][1];
        if (i < 3) { EXPECT_EQ(item, welcome[i].get<std::string>()) << "welcome spin " << i; }
        // The expected segment is the item's first position on the wheel: the third entry gives 2.
        // An item that is not on the wheel gives the number of segments, which no real stop can
        // equal.
        const auto segment = std::find(segments.begin(), segments.end(), item) - segments.begin();
        EXPECT_EQ(std::stoi(spins[i][2]), segment) << item << " is segment " << segment;
        granted.push_back(item);
    }
    for (const auto& chest : chests) granted.push_back(chest[1]);
    // Spins and chests are checked together: a granted item's slot must hold exactly 1.
    for (const std::string& item : granted) EXPECT_EQ(store->GetInt("Slot " + std::to_string(SlotOf(item))), 1) << item;
    EXPECT_EQ(store->GetInt("WheelSpins"), 0);
    EXPECT_EQ(store->GetInt("ChestsToOpen"), 0);
    EXPECT_EQ(store->GetInt("WheelSpinsTaken"), 6);

    // One pair per grant: the progression service's Source and the event service's "AddItem", alike.
    const auto added = ItemEvents(data / "analytics.jsonl", "event");
    const auto sources = ItemEvents(data / "analytics.jsonl", "progression");
    // Six spins and two chests make eight grants, and each service must have reported exactly that
    // many.
    ASSERT_EQ(added.size(), 8u);
    ASSERT_EQ(sources.size(), 8u);
    std::map<std::string, int> byType;
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i].getType, sources[i].getType);
        EXPECT_EQ(added[i].itemId, sources[i].itemId);
        ++byType[added[i].getType];
    }
    // The three welcome spins count as RailsDrop, the other three as FortuneWheel and the two
    // chests as Chest: 3 + 3 + 2 = 8.
    EXPECT_EQ(byType, (std::map<std::string, int>{{"Chest", 2}, {"FortuneWheel", 3}, {"RailsDrop", 3}}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(added[i].getType, "RailsDrop") << i;

    // Every result line the bot prints has to end with the wallet, whatever fields come before it.
    static const std::regex walletLast(R"( wallet=-?\d+$)");
    for (const auto& line : Matches(run.output, std::regex(R"(^(level|shop|piggy|wheel|chest) .*$)")))
        EXPECT_TRUE(std::regex_search(line[0], walletLast)) << line[0];
}

using Clock = std::chrono::steady_clock;

// Runs the bot with the info log on and kills it `afterGrant` after its
// `grantsBeforeKill`-th grant line (or at `deadline`); returns what it printed.
std::string RunAndKill(const fs::path& data, int grantsBeforeKill, Clock::duration afterGrant, Clock::duration deadline) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        // Both streams go into the one pipe, so the grant lines are seen whichever stream the log
        // uses, in the order they were written.
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        const std::string dir = data.string();
        execl(SPLASHRUN_BINARY, SPLASHRUN_BINARY, "--headless", "--autoplay", "--levels", "1", "--log-level", "info",
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffered output that the
        // child inherited from the test process.
        _exit(127);
    }
    // The parent must drop its copy of the write end, or read would never report end of file and
    // the drain after the kill would block forever.
    close(fds[1]);
    // Starts at the cap and can only move earlier, once the wanted grant is seen.
    Clock::time_point killAt = Clock::now() + deadline;
    std::string printed;
    char buffer[4096];
    int grants = 0;
    size_t scanned = 0;
    while (Clock::now() < killAt) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(killAt - Clock::now());
        // select takes seconds and microseconds apart: 1,500,000 us left becomes 1 s and 500,000
        // us. The set and the timeout are rebuilt each turn because select may change both.
        timeval wait{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fds[0], &readable);
        // Zero means the kill time has come and a negative result means select failed; either way
        // the loop ends and the child is killed.
        if (select(fds[0] + 1, &readable, nullptr, nullptr, &wait) <= 0) break;
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, static_cast<size_t>(got));
        // Searching all the text so far finds a marker split across two reads once its second half
        // arrives. Resuming one past the last hit keeps a grant from being counted twice.
        for (size_t at; (at = printed.find("FortuneWheel, Item: ", scanned)) != std::string::npos;) {
            scanned = at + 1;
            if (++grants == grantsBeforeKill) killAt = std::min(killAt, Clock::now() + afterGrant);
        }
    }
    // SIGKILL cannot be caught, so the game gets no chance to save on the way out. A child that
    // has already exited keeps its pid until the waitpid below, so the signal cannot reach another
    // process.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // What the child wrote before it died stays in the pipe. It has to be collected, since a grant
    // could be in the store while its line is still unread.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    return printed;
}

TEST(DropsAppTest, AKillDuringASpinNeverSplitsTheSpinFromItsItem) {
    TempDirectory temp;
    const fs::path data = temp / "data";
    ASSERT_EQ(RunGame("--headless --frames 1 --log-level off --data-dir " + data.string()).exitCode, 0);
    // Enough spins for all twenty rounds. The one-frame run before this creates the store, and the
    // temporary handle is gone by the end of the statement.
    PreferenceStore::Open(data / PreferenceStore::FILE_NAME)->SetInt("WheelSpins", 500);
    // There is no ^ because a log line may carry a prefix. The second group takes the rest of the
    // line, as shown names can contain spaces; AssetNames turns them into asset names.
    static const std::regex grantLine(R"((RailsDrop|RandomItem) - FortuneWheel, Item: (.+)$)");
    std::mt19937 random(20261223);
    int committed = 0;
    for (int round = 0; round < 20; ++round) {
        int spinsBefore = 0, takenBefore = 0;
        {
            // Nothing owned at the start of a round, so every grant of the round shows.
            auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
            store->BeginBatch();
            for (size_t slot = 0; slot < StoredWealth::Catalogue().size(); ++slot)
                store->SetInt("Slot " + std::to_string(slot), 0);
            ASSERT_TRUE(store->CommitBatch());
            spinsBefore = store->GetInt("WheelSpins");
            takenBefore = store->GetInt("WheelSpinsTaken");
        }
        // Close to the grant's commit in even rounds, anywhere in the spin that follows in odd ones.
        const long reach = round % 2 == 0 ? 30000 : 100000;
        // In microseconds: up to 30 ms after the grant line in even rounds, up to 100 ms in odd
        // ones.
        const std::chrono::microseconds afterGrant(std::uniform_int_distribution<long>(0, reach)(random));
        const int grantsBeforeKill = std::uniform_int_distribution<int>(1, 2)(random);
        // A cap, not a timing: the kill follows the grant, however long a loaded machine takes to reach it.
        const std::string printed = RunAndKill(data, grantsBeforeKill, afterGrant, std::chrono::seconds(120));
        std::vector<std::string> logged;
        for (const auto& m : Matches(printed, grantLine)) logged.push_back(AssetNames().at(m[2]));
        ASSERT_FALSE(logged.empty()) << "round " << round << " never spun:\n" << printed.substr(0, 2000);

        auto store = PreferenceStore::Open(data / PreferenceStore::FILE_NAME);
        const int spent = spinsBefore - store->GetInt("WheelSpins");
        EXPECT_EQ(store->GetInt("WheelSpinsTaken") - takenBefore, spent) << "round " << round;
        ASSERT_GE(spent, 0);
        // A grant is logged before its spin is committed, so more grants than spent spins is fine:
        // two logged and one spent means the kill fell before the second commit. The reverse would
        // be a spin lost without an item.
        ASSERT_LE(spent, static_cast<int>(logged.size())) << "round " << round << ": a spin spent without its grant";
        // The spins kept are exactly the first `spent` grants: each owned, nothing else owned.
        const std::set<std::string> expected(logged.begin(), logged.begin() + spent);
        std::set<std::string> owned;
        for (size_t slot = 0; slot < StoredWealth::Catalogue().size(); ++slot)
            if (store->GetInt("Slot " + std::to_string(slot)) == 1) owned.insert(StoredWealth::Catalogue()[slot]);
        EXPECT_EQ(owned, expected) << "round " << round << " (kill " << afterGrant.count() << " us after grant "
                                   << grantsBeforeKill << "): " << spent << " spins spent, " << logged.size()
                                   << " grants begun";
        committed += spent;
    }
    // Guards against a run in which every kill came too early and the comparisons above only ever
    // matched empty sets.
    EXPECT_GT(committed, 0) << "some kills came after a grant was kept";
}

}  // namespace
