/*
 * Writes small analytics logs for three made-up installs, runs the ab-report tool on their folder
 * as a separate process and searches its printed text for exact rows. Level and Spend build the
 * event part of a line, WriteInstall completes and stores it, and RunTool returns what the tool
 * printed. The expected figures are worked out by hand from the events, so changing an event means
 * recalculating the rows.
 */
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace {

// Returns the inside of a JSON object without its outer braces; WriteInstall adds those together
// with the install, session and event id. Doubled braces are fmt's escape for a single one.
std::string Level(const char* name, int level, int wallet, int variant) {
    return fmt::format(R"("kind":"event","name":"{}","parameters":[{{"key":"CurrentLevelIndex","type":"integer","value":{}}},)"
                       R"({{"key":"CoinsScore","type":"integer","value":{}}},)"
                       R"({{"key":"CurrentGameConfiVer","type":"integer","value":{}}}])",
                       name, level, wallet, variant);
}

// Carries no variant, so the tool has to place the purchase through the install's other events.
std::string Spend(int coins) {
    return fmt::format(R"("kind":"event","name":"SpendResources","parameters":[{{"key":"CurrencyType","type":"text",)"
                       R"("value":"Coins"}},{{"key":"AmountOfCurrency","type":"float","value":{}.0}}])",
                       coins);
}

void WriteInstall(const std::filesystem::path& dir, const std::string& install,
                  const std::vector<std::pair<std::string, std::string>>& events) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / "analytics.jsonl");
    // Numbers the events within an install, which keeps ids distinct: A-1, A-2, B-1.
    int sequence = 0;
    for (const auto& [session, event] : events)
        out << fmt::format(R"({{{},"install":"{}","session":"{}","event_id":"{}-{}"}})", event, install, session,
                           install, ++sequence)
            << "\n";
}

// Error output is merged in so that warnings can be searched too. If the pipe can't be opened the
// result is empty, and the searches in the tests fail.
std::string RunTool(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 4096> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // Waits for the tool to exit, so files it writes are finished before a test looks at them.
    if (pipe) pclose(pipe);
    return output;
}

TEST(AbReportTest, ATableOfInstallsLevelsAndCoinsPerVariantWithIntervals) {
    TempDirectory temp;
    // Variant 0: one install plays two levels and starts a third; one completes a level and buys for 50 coins.
    WriteInstall(temp / "a", "A",
                 {{"a1", Level("LevelStart", 1, 0, 0)}, {"a1", Level("LevelComplete", 1, 0, 0)},
                  {"a1", Level("LevelStart", 2, 110, 0)}, {"a1", Level("LevelComplete", 2, 110, 0)},
                  {"a1", Level("LevelStart", 3, 230, 0)}});
    WriteInstall(temp / "b", "B",
                 {{"b1", Level("LevelStart", 1, 0, 0)}, {"b1", Level("LevelComplete", 1, 0, 0)}, {"b1", Spend(50)},
                  {"b2", Level("LevelStart", 2, 60, 0)}});
    // Variant 1: one install that never gets past the first level, and a line cut short by a crash.
    WriteInstall(temp / "c", "C", {{"c1", Level("LevelStart", 1, 0, 1)}, {"c1", Level("LevelStart", 1, 0, 1)}});
    std::ofstream(temp / "c" / "analytics.jsonl", std::ios::app) << R"({"kind":"event","na)";

    const std::string png = (temp / "ab.png").string();
    const std::string output =
        RunTool(fmt::format("{}/tools/ab-report {} --png {}", SPLASHRUN_SOURCE_DIR, temp.Path().string(), png));
    // Sessions are a1, b1, b2 and c1; events are 5 + 4 + 2, with the broken line left out.
    EXPECT_NE(output.find("A/B report: 3 installs, 4 sessions, 11 events"), std::string::npos) << output;
    // Three completed levels over three sessions give 1.0. Coins earned are 230 for A and 60 left
    // + 50 spent = 110 for B, a mean of 170. The 50 spent over two installs gives 25.
    EXPECT_NE(output.find("      0        2        3                    1.0                 170.0                 25.0"),
              std::string::npos) << output;
    EXPECT_NE(output.find("      1        1        1                    0.0                   0.0                  0.0"),
              std::string::npos) << output;
    EXPECT_NE(output.find("    1-0                                     -1.0                -170.0                -25.0"),
              std::string::npos) << output;
    // Level 3: one of two installs of variant 0 (Wilson 0.095..0.905), none of variant 1.
    EXPECT_NE(output.find("    3     0.500 [0.095, 0.905]     0.000 [0.000, 0.793]"), std::string::npos) << output;
    EXPECT_NE(output.find("analytics.jsonl:3: not a JSON line; skipped"), std::string::npos) << output;
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

TEST(AbReportTest, AFolderWithoutEventsIsAClearError) {
    TempDirectory temp;
    const std::string output = RunTool(fmt::format("{}/tools/ab-report {}", SPLASHRUN_SOURCE_DIR, temp.Path().string()));
    EXPECT_NE(output.find("no analytics.jsonl in it or in its sub-folders"), std::string::npos) << output;
}

}  // namespace
