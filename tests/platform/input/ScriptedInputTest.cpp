/*
 * Checks the reading of JSON input scripts and their playback. Bad scripts go in as files or
 * parsed documents, and the returned null and the problems gathered in the load context are
 * compared with the expected texts. A good script becomes the input source, and a component writes
 * down what its Update sees in each frame. The script's coordinates are checked against the window
 * size given when it is read.
 */
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

std::string AllProblems(const LoadContext& ctx) {
    std::string all;
    for (const LoadProblem& p : ctx.problems()) all += p.ToString() + "\n";
    return all;
}

TEST(ScriptedInputTest, MalformedScriptsAreRejectedNamingFilePathAndWhatWasExpected) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each message is a part of the expected report, not all of it. The first stops after "not
    // valid JSON: " because the parser's own wording follows. Some leave out the file name and
    // start at the JSON path. The limits 540 and 960 are the window size passed to LoadFile below.
    const std::vector<Case> cases{
        {R"({"events": [)", "bad.json: $: not valid JSON: "},
        {R"([])", R"(bad.json: $: expected an object {"events": [...]})"},
        {R"({"events": {}})", "bad.json: $.events: expected an array of events"},
        {R"({"events": [3]})", "bad.json: $.events[0]: expected an event object"},
        {R"({"events": [{"type": "down", "x": 1, "y": 1}]})", "bad.json: $.events[0].t: missing; expected a number"},
        {R"({"events": [{"t": "soon", "type": "up"}]})", "bad.json: $.events[0].t: expected a number"},
        {R"({"events": [{"t": -1, "type": "move", "x": 1, "y": 1}]})", "$.events[0].t: expected a time of 0 or more"},
        {R"({"events": [{"t": 0.8, "type": "move", "x": 1, "y": 1}, {"t": 0.4, "type": "move", "x": 1, "y": 1}]})",
         "bad.json: $.events[1].t: t 0.4 comes before the previous event's 0.8; list events in time order"},
        {R"({"events": [{"t": 0, "type": "tap", "x": 1, "y": 1}]})",
         R"($.events[0].type: unknown type "tap"; expected "down", "move", "up" or "key")"},
        {R"({"events": [{"t": 0, "x": 1, "y": 1}]})", R"($.events[0].type: expected "down", "move", "up" or "key")"},
        {R"({"events": [{"t": 0, "type": "down", "x": 1}]})", "bad.json: $.events[0].y: missing; expected a number"},
        {R"({"events": [{"t": 0, "type": "down", "x": 2000, "y": 10}]})",
         "bad.json: $.events[0].x: x 2000 is outside the window (0 to 540)"},
        {R"({"events": [{"t": 0, "type": "move", "x": 10, "y": -3}]})", "$.events[0].y: y -3 is outside the window (0 to 960)"},
        {R"({"events": [{"t": 0, "type": "up"}]})", "$.events[0]: an up while the button is not down; add a \"down\" before it"},
        {R"({"events": [{"t": 0, "type": "down", "x": 1, "y": 1}, {"t": 1, "type": "down", "x": 1, "y": 1}]})",
         "$.events[1]: a down while the button is already down"},
        {R"({"events": [{"t": 0, "type": "down", "x": 1, "y": 1, "button": 4}]})",
         "$.events[0].button: expected 0 (primary) or 1 (secondary)"},
        {R"({"events": [{"t": 0, "type": "key", "key": "ctrlz"}]})", "$.events[0].key: expected a key name"},
        {R"({"events": [{"t": 0, "type": "key"}]})", "$.events[0].key: expected a key name"},
        {R"({"events": [{"t": 0, "type": "move", "x": 1, "y": 1, "tt": 2}]})",
         "$.events[0].tt: unknown key; this event takes t, type, x, y"},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps the problems of one script from satisfying the next
        // case's search.
        LoadContext ctx("bad.json");
        auto script = ScriptedInput::LoadFile(WriteScript("bad.json", c.script), 540, 960, ctx);
        EXPECT_EQ(script, nullptr) << c.script;
        EXPECT_NE(AllProblems(ctx).find(c.message), std::string::npos)
            << "script: " << c.script << "\nwanted: " << c.message << "\ngot: " << AllProblems(ctx);
    }
}

TEST(ScriptedInputTest, AMissingFileIsAnErrorThatSaysWhereTheNameCameFrom) {
    LoadContext ctx("nowhere.json");
    EXPECT_EQ(ScriptedInput::LoadFile("/nonexistent/nowhere.json", 540, 960, ctx), nullptr);
    // Compared as a whole, so this also proves that it is the only problem reported.
    EXPECT_EQ(AllProblems(ctx), "nowhere.json: $: cannot read the file: No such file or directory; check the path given to --input-script\n");
}

TEST(ScriptedInputTest, EveryProblemOfAScriptIsReportedAtOnce) {
    LoadContext ctx("two.json");
    // There are two faults: 900 lies beyond the window width of 540, and "jump" is no known type.
    const auto document = nlohmann::json::parse(
        R"({"events": [{"t": 0, "type": "down", "x": 900, "y": 1}, {"t": 1, "type": "jump"}, {"t": 2, "type": "up"}]})");
    EXPECT_EQ(ScriptedInput::Parse(document, 540, 960, ctx), nullptr);
    // The broken press still counts as a press: the release is not a second fault.
    EXPECT_EQ(ctx.problems().size(), 2u) << AllProblems(ctx);
}

class ScriptedRunTest : public SceneFixture {
protected:
    ScriptedRunTest() {
        // The same size that the script is parsed against, so positions in the script and on the
        // screen agree.
        Input::SetScreenSize(540, 960);
    }
};

// Records, per frame, what Update saw.
class InputJournal : public Component {
public:
    std::vector<std::string> lines;

protected:
    // Adds one line per frame, made of the words in this fixed order followed by the position cut
    // to whole pixels. A frame without input still adds its position, so the index of a line is
    // the number of the frame.
    void Update() override {
        std::string line;
        if (Input::ButtonPressed(0)) line += "down ";
        if (Input::ButtonReleased(0)) line += "up ";
        if (Input::ButtonHeld(0)) line += "held ";
        if (Input::KeyPressed("c")) line += "c ";
        const glm::vec2 p = Input::mousePosition();
        lines.push_back(line + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
};

TEST_F(ScriptedRunTest, AScriptDrivesInputByTheRunsClock) {
    LoadContext ctx("tap.json");
    // The move and the release share the time 0.1, which is allowed, since only an earlier time
    // than the previous event's is refused. The key is written "C" here and asked for as "c" in
    // the journal.
    auto script = ScriptedInput::Parse(nlohmann::json::parse(R"({"events": [
        {"t": 0.05, "type": "down", "x": 270, "y": 300},
        {"t": 0.1, "type": "move", "x": 300, "y": 520},
        {"t": 0.1, "type": "up"},
        {"t": 0.15, "type": "key", "key": "C"}]})"), 540, 960, ctx);
    ASSERT_TRUE(script) << AllProblems(ctx);
    // Ownership moves to Input, so from here on the script is reached through Input::source().
    Input::SetSource(std::move(script));
    auto& journal = scene.CreateObject("Journal").Add<InputJournal>();
    Time::SetScale(0.0f);  // a paused game still takes its script
    Frames(10, 0.02f);
    // Frames end at 0.02 s steps: the press lands in the third, the move and
    // release together in the fifth, the key in the eighth.
    const std::vector<std::string> expected{"0,0",     "0,0",     "down held 270,300", "held 270,300", "up 300,520",
                                            "300,520", "300,520", "c 300,520",         "300,520",      "300,520"};
    // The release frame reads "up" without "held", at the place of the move that came just before
    // it.
    EXPECT_EQ(journal.lines, expected);
    EXPECT_TRUE(Input::source()->finished());
}

}  // namespace
