// A mistake on the command line stops the game before it touches anything,
// with exit code 64 and a message that says in words what the flag takes.
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

// Starts the game with one bad command line after another and checks for exit code 64 and wording
// that tells the user what the flag accepts. One data path is shared by all the cases and is
// looked at after the loop, so a single case that created it would fail the test. The second test
// goes the other way and passes values that lie exactly on the limits, so a bound that is off by
// one shows up in one test or the other.
TEST(CommandLineAppTest, EachBadCommandLineExits64AndSaysWhatIsAllowed) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    // Several of the expected texts are only the start of a message, because find() looks for a
    // fragment. The case with three screenshots and two times is wrong in its counts alone: one
    // time or three would fit the rule.
    const Case cases[] = {
        {"--frames -1", "--frames: expected a whole number of frames, 0 to 2147483647"},
        {"--frames 1.5", "--frames: expected a whole number of frames"},
        {"--frames 99999999999", "--frames: expected a whole number of frames, 0 to 2147483647"},
        {"--levels 0", "--levels: expected a whole number of levels, 1 to 2147483647"},
        {"--levels 3x", "--levels: expected a whole number of levels"},
        {"--seconds nan", "--seconds: expected a number of seconds, 0 or more"},
        {"--seconds 1e999", "--seconds: expected a number of seconds, 0 or more"},
        {"--screenshot-at -2", "--screenshot-at: expected a number of seconds, 0 or more"},
        {"--bot-skill 1.5", "--bot-skill: expected a skill from 0 (slow, wide of the mark) to 1 (quick, true)"},
        {"--bot-skill nan", "--bot-skill: expected a skill from 0"},
        {"--seed -1", "--seed: expected a whole number, 0 to 4294967295"},
        {"--seed 4294967296", "--seed: expected a whole number, 0 to 4294967295"},
        {"--window 0x960", "--window: expected WIDTHxHEIGHT in pixels"},
        {"--window 99999999999x960", "--window: expected WIDTHxHEIGHT in pixels"},
        {"--log-level loud", "--log-level: loud not in {info,warning,error,off}"},
        {"--analytics-format xml", "--analytics-format: xml not in {json,clickhouse}"},
        {"--autoplay --input-script x.json", "--input-script excludes --autoplay"},
        {"--screenshot a.png --screenshot b.png --screenshot c.png --screenshot-at 1 --screenshot-at 2",
         "--screenshot-at: give one time for all screenshots, or one per --screenshot"},
        {"--no-such-flag", "The following argument was not expected: --no-such-flag"},
    };
    // No message spells out a bound as a raw double's hundreds of digits.
    const std::regex longNumber(R"(\d{11,})");
    TempDirectory temp;
    const auto data = temp / "data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameRun run = RunGame(std::string("--headless ") + c.arguments + " --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 64) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // The largest bounds printed, 2147483647 and 4294967295, have ten digits and pass. Eleven
        // digits in a row fail, so the refused 99999999999 must not be echoed in the message
        // either.
        EXPECT_FALSE(std::regex_search(run.output, longNumber)) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused command line created the data directory";
}

TEST(CommandLineAppTest, TheBoundsThemselvesAreAccepted) {
    TempDirectory temp;
    // 4294967295 is 2^32 - 1, the last seed allowed; the test above has 4294967296 refused. With 0
    // frames and 0 seconds the run has to start and end normally and not treat zero as missing or
    // invalid.
    const GameRun run = RunGame("--headless --frames 0 --seed 4294967295 --bot-skill 0 --seconds 0 --data-dir " +
                                (temp / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
