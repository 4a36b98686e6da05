/*
 * Replays the bot's output against a running wallet. A line has to match one of four patterns in
 * full to count; the rest are skipped. A wrong wallet is reported as a test failure with its line,
 * and the count goes on from the computed total, not the printed one.
 */
#include "support/BotLedger.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

int CheckLedger(const std::string& output, int wallet) {
    static const std::regex level(R"(^level=\d+ outcome=(win|loss) coins=(-?\d+) wallet=(-?\d+) game_seconds=\d+\.\d$)");
    static const std::regex shop(R"(^shop item=\w+ price=(\d+) wallet=(-?\d+)$)");
    static const std::regex gain(R"(^(?:piggy payout|daily day=\d+ coins|chestroom chest=\d+ coins)=(\d+) wallet=(-?\d+)$)");
    static const std::regex unpaid(R"(^(?:daily|chestroom) .*(?:item=\w+|room=\w+|wait=[\d:]+) wallet=(-?\d+)$)");
    std::istringstream in(output);
    std::string text;
    std::smatch m;
    while (std::getline(in, text)) {
        if (std::regex_match(text, m, level)) {
            // A lost level prints coins too, but they are not paid out, so its wallet must equal
            // the one before.
            if (m[1] == "win") wallet += std::stoi(m[2]);
            EXPECT_EQ(std::stoi(m[3]), wallet) << text;
        } else if (std::regex_match(text, m, shop)) {
            wallet -= std::stoi(m[1]);
            EXPECT_EQ(std::stoi(m[2]), wallet) << text;
        } else if (std::regex_match(text, m, gain)) {
            wallet += std::stoi(m[1]);
            EXPECT_EQ(std::stoi(m[2]), wallet) << text;
        } else if (std::regex_match(text, m, unpaid)) {
            EXPECT_EQ(std::stoi(m[1]), wallet) << text;
        }
    }
    return wallet;
}
