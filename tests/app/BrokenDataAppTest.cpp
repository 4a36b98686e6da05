// The game attacked with broken data, as a designer's typo, a full disk or a
// meddling user would: every case ends with a clear message naming the file and
// a documented exit code, never an abort, and a good store is never touched.
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Feeds the real binary one defect at a time and checks that it ends with the expected exit code
// and a message that points at the problem: 2 for assets, 6 for input scripts, 64 for command line
// numbers. The asset cases work on a recursive copy of the project's assets in a temporary
// directory, so defects never add up and the source tree stays as it is. Each copy is broken by a
// small function, then given to --check-assets and to a normal headless run, which must report the
// same fragment. The small JSON and text helpers at the top do the editing.
const fs::path ASSETS = fs::path(SPLASHRUN_SOURCE_DIR) / "assets";

// Throws when the file is missing or is not valid JSON, so a case whose starting asset has moved
// fails in the test itself, not in the game's answer.
json ReadJson(const fs::path& file) { return json::parse(std::ifstream(file)); }
// The temporary stream closes at the end of the statement, so the game started afterwards sees the
// whole file. Layout and key order of the original are not kept, which is why a case that edits by
// text must not go through here.
void WriteJson(const fs::path& file, const json& j) { std::ofstream(file) << j.dump(); }
// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wraps `inner` in `depth` objects, each the only child of the one before. Nested(2, "") gives
// {"name": "n", "children": [{"name": "n", "children": []}]}, which is well-formed at any depth,
// so the depth is the one thing wrong with it.
std::string Nested(int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// The path object of level 1 ("Level 1/Path"), for the path cases.
json& Level1Path(json& level) { return level["objects"][0]["children"][0]["components"][0]; }

// Every case is run twice, because the check and a real start have to agree on both the exit code
// and the wording. A new case needs a defect that leaves the rest of the assets valid, and a
// fragment specific enough not to match some other problem.
TEST(BrokenDataAppTest, BrokenAssetsAreNamedByCheckAssetsAndStopARunWithExitTwo) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& assets)> breakIt;
        const char* expected;   // a fragment of the problem line
    };
    const Case cases[] = {
        {"a negative moneyPerHit",
         [](const fs::path& a) {
             json c = ReadJson(a / "config/GameConfig.json");
             // The file stays valid JSON with the right type, so the rule on the value's range has
             // to catch this one.
             c["GameSettings"]["moneyPerHit"] = -5;
             WriteJson(a / "config/GameConfig.json", c);
         },
         "config/GameConfig.json: $.GameSettings.moneyPerHit: expected a number above 0"},
        {"a number beyond a double",
         [](const fs::path& a) { std::ofstream(a / "materials/Road.json") << R"({"type": "Material", "color": [1e400, 1, 1]})"; },
         "materials/Road.json: $: not valid JSON: number overflow"},
        {"a float field beyond a float",
         [](const fs::path& a) {
             json c = ReadJson(a / "config/GameConfig.json");
             // 1e300 fits a double, whose limit is about 1.8e308, so the JSON parser accepts it.
             // It is beyond a float's limit of about 3.4e38, so the error must come from reading
             // the field. The 1e400 in the case above already fails in the parser.
             c["GameSettings"]["shootingForce"] = 1e300;
             WriteJson(a / "config/GameConfig.json", c);
         },
         "$.GameSettings.shootingForce: number out of range"},
        {"a mesh primitive that is a number",
         [](const fs::path& a) {
             json m = ReadJson(a / "meshes/Tree.json");
             m["parts"][0]["primitive"] = 5;
             WriteJson(a / "meshes/Tree.json", m);
         },
         "/parts/0/primitive should be one of"},
        {"flatShading as a text",
         [](const fs::path& a) {
             json m = ReadJson(a / "meshes/Tree.json");
             m["flatShading"] = "yes";
             WriteJson(a / "meshes/Tree.json", m);
         },
         "/flatShading should be true or false"},
        {"a material's transparent as a number",
         [](const fs::path& a) { std::ofstream(a / "materials/Road.json") << R"({"type": "Material", "transparent": 1})"; },
         "/transparent should be true or false"},
        {"a material's doubleSided as null",
         [](const fs::path& a) { std::ofstream(a / "materials/Road.json") << R"({"type": "Material", "doubleSided": null})"; },
         "/doubleSided should be true or false"},
        {"a component type that is a number",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             level["objects"][0]["components"][0]["type"] = 5;
             WriteJson(a / "levels/Level1.json", level);
         },
         "levels/Level1.json: $.objects[0].components[0]: expected a component object with a \"type\""},
        {"isItEnabled as a text",
         [](const fs::path& a) {
             json scene = ReadJson(a / "scenes/Game.json");
             // Finds the object by name, so the case does not depend on its position in the scene.
             // If no object had that name the assets would stay intact and the exit code check
             // would fail.
             for (json& object : scene["objects"])
                 if (object.value("name", "") == "ABManager") object["components"][0]["isItEnabled"] = "yes";
             WriteJson(a / "scenes/Game.json", scene);
         },
         "isItEnabled: expected true or false"},
        {"a missing level", [](const fs::path& a) { fs::remove(a / "levels/Level2.json"); }, "no prefab named \"Level2\""},
        {"a missing variant",
         [](const fs::path& a) { fs::remove(a / "config/variants/VariantB.json"); }, "VariantB"},
        {"a level path of one point",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             // The outer array holds the point and the inner one its three coordinates, so this
             // writes [[0, 0, 0]], a path of one point.
             Level1Path(level)["points"] = json::array({json::array({0, 0, 0})});
             WriteJson(a / "levels/Level1.json", level);
         },
         "a level path needs at least 2 points; it has 1"},
        {"a level path that turns back",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             // Points are numbered from 0. The step from point 0 to point 1 is +20 along z and
             // passes. The step from point 1 to point 2 is 5 - 20 = -15, below the 0.5 needed, so
             // the message names points 2 and 1.
             Level1Path(level)["points"] = json::array({json::array({0, 0, 0}), json::array({0, 0, 20}), json::array({0, 0, 5})});
             WriteJson(a / "levels/Level1.json", level);
         },
         "point 2 must lie at least 0.5 units further along z than point 1"},
        {"two identical points",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             // The step is 0, which is not backwards but still less than 0.5, so repeated points
             // fall under the same rule as a path that turns back.
             Level1Path(level)["points"] = json::array({json::array({0, 0, 0}), json::array({0, 0, 0})});
             WriteJson(a / "levels/Level1.json", level);
         },
         "point 1 must lie at least 0.5 units further along z than point 0"},
        {"a point at 1e30",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             // The step leads forward and 1e30 still fits a float, so neither the spacing rule nor
             // the number range applies. The limit of 10000 units is left to catch it.
             Level1Path(level)["points"] = json::array({json::array({0, 0, 0}), json::array({0, 0, 1e30})});
             WriteJson(a / "levels/Level1.json", level);
         },
         "point 1 lies beyond 10000 units"},
        {"100,000 path points",
         [](const fs::path& a) {
             json level = ReadJson(a / "levels/Level1.json");
             json points = json::array();
             // z grows by 1 from point to point, so the spacing rule holds throughout. The later
             // points also lie past 10000 units, yet the message must give the count.
             for (int i = 0; i < 100000; ++i) points.push_back(json::array({0, 0, i}));
             Level1Path(level)["points"] = points;
             WriteJson(a / "levels/Level1.json", level);
         },
         "a level path has at most 1000 points; it has 100000"},
        {"a mesh of 100,000 parts",
         [](const fs::path& a) {
             json m = ReadJson(a / "meshes/Tree.json");
             json parts = json::array();
             // Repeats a part taken from the shipped mesh, so the parts raise no complaint of
             // their own and the limit of 256 is what is tested.
             for (int i = 0; i < 100000; ++i) parts.push_back(m["parts"][0]);
             m["parts"] = parts;
             WriteJson(a / "meshes/Tree.json", m);
         },
         "/parts has 100000 parts; a mesh has at most 256"},
        {"children nested 20,000 deep",
         [](const fs::path& a) {
             // Written as text, straight into a new prefab file. 20000 levels against a limit of
             // 100 means the reader has to stop on depth long before it reaches the innermost
             // object.
             std::ofstream(a / "prefabs/Deep.json") << R"({"type": "Prefab", "objects": [)" << Nested(20000, "") << "]}";
         },
         "prefabs/Deep.json: $: nested deeper than 100 levels"},
        {"a symbolic link loop",
         [](const fs::path& a) {
             // The first argument is the target and the second the link. LoopA points to LoopB
             // before LoopB exists, which a symbolic link allows, and the next line closes the
             // loop. Opening either one then fails in the system, so the message speaks of
             // reading, not of JSON.
             fs::create_symlink(a / "prefabs/LoopB.json", a / "prefabs/LoopA.json");
             fs::create_symlink(a / "prefabs/LoopA.json", a / "prefabs/LoopB.json");
         },
         "LoopA.json: $: cannot be read"},
        {"the win screen's continue binding removed",
         [](const fs::path& a) {
             std::string scene = ReadText(a / "scenes/Game.json");
             const std::string binding = R"("handler": "ContinueWin")";
             // Swaps the handler's name for another one, so the scene still parses and the binding
             // still names a handler. The search depends on the exact spacing in the scene file.
             // If the text is not found, replace() gets npos and throws, which fails the case
             // instead of testing an unbroken scene.
             scene.replace(scene.find(binding), binding.size(), R"("handler": "RestartAfterLose")");
             std::ofstream(a / "scenes/Game.json") << scene;
         },
         "LvlUI.onContinue: must run LevelManager.ContinueWin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory temp;
        const fs::path assets = temp / "assets";
        fs::copy(ASSETS, assets, fs::copy_options::recursive);
        c.breakIt(assets);
        const GameRun check = RunGame("--check-assets --assets " + assets.string());
        EXPECT_EQ(check.exitCode, 2) << check.output.substr(0, 3000);
        EXPECT_NE(check.output.find(c.expected), std::string::npos) << check.output.substr(0, 3000);
        // The frame limit ends the run even if the defect goes unnoticed, so such a failure shows
        // as a wrong exit code and not as a test that hangs.
        const GameRun run = RunGame("--headless --frames 30 --assets " + assets.string() + " --data-dir " +
                                    (temp / "data").string());
        EXPECT_EQ(run.exitCode, 2) << run.output.substr(0, 3000);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output.substr(0, 3000);
        EXPECT_EQ(run.output.find("Ran scene"), std::string::npos) << "a run on broken assets never starts";
    }

    // The root directory exists and can be listed, so this covers a folder that is there but does
    // not hold assets, as opposed to a defect inside one.
    const GameRun root = RunGame("--check-assets --assets /");
    EXPECT_EQ(root.exitCode, 2) << root.output;
    EXPECT_NE(root.output.find("not an assets folder"), std::string::npos) << root.output;
}

// Covers two kinds of failure: scripts that can be read but not accepted, which are written to a
// file first, and paths that cannot be read as a file at all, which are passed on untouched.
TEST(BrokenDataAppTest, BrokenInputScriptsExitSixNamingTheProblem) {
    TempDirectory temp;
    struct Case {
        const char* what;
        std::string file;    // a path given as is, or the script's text when `text` is set
        bool text;
        const char* expected;
    };
    const Case cases[] = {
        {"a number beyond a double", R"({"events": [{"t": 1e400, "type": "up"}]})", true, "number overflow"},
        {"an unknown top-level key", R"({"events": [], "evnets": []})", true, "$.evnets: unknown key"},
        {"nesting past the limit", std::string(5000, '[') + std::string(5000, ']'), true, "nested deeper than 100"},
        {"a directory", temp.Path().string(), false, "is a directory"},
        {"a special file", "/proc/self/mem", false, "cannot read the file"},
        {"a missing file", (temp / "nothing.json").string(), false, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path script = c.file;
        if (c.text) {
            script = temp / "script.json";
            // Opening the stream truncates the file, so the text cases can share one name without
            // leftovers from a longer script before them.
            std::ofstream(script) << c.file;
        }
        const GameRun run = RunGame("--headless --frames 10 --input-script " + script.string() + " --data-dir " +
                                    (temp / "data").string());
        EXPECT_EQ(run.exitCode, 6) << run.output;
        // The path must be followed by a JSON position starting at the root, $. This fits both
        // "script.json: $: ..." for the whole document and "script.json: $.evnets: unknown key"
        // for a single key.
        EXPECT_NE(run.output.find(script.string() + ": $"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(BrokenDataAppTest, MessagesEscapeControlBytesAndCutLongValues) {
    TempDirectory temp;
    const fs::path assets = temp / "assets";
    fs::copy(ASSETS, assets, fs::copy_options::recursive);
    json level = ReadJson(assets / "levels/Level1.json");
    // The hex escape ends at the "[", which is no hex digit, so the value starts with Evil, one
    // escape byte, "[2J", a carriage return and a line feed. dump() writes control bytes as JSON
    // escapes, so the file is valid and the raw bytes come back only when the game parses it.
    level["objects"][0]["components"][0]["type"] = "Evil\x1b[2J\r\n" + std::string(100000, 'x');
    WriteJson(assets / "levels/Level1.json", level);
    const GameRun run = RunGame("--headless --frames 5 --assets " + assets.string() + " --data-dir " +
                                (temp / "data").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "a raw escape byte reached the terminal";
    // The doubled backslashes stand for single ones in the output: the byte 0x1b must appear as
    // the four characters \x1b, and the line end as \x0d\x0a, so the value cannot start a new line
    // in the message.
    EXPECT_NE(run.output.find("Evil\\x1b[2J\\x0d\\x0a"), std::string::npos) << run.output.substr(0, 500);
    EXPECT_NE(run.output.find("more bytes)"), std::string::npos);
    // The limit applies to the whole output. One uncut echo of the value would already be five
    // times as long.
    EXPECT_LT(run.output.size(), 20000u) << "the 100,000-byte value was echoed whole";
}

// The values fail for different reasons: nan compares false with every bound, inf sets no end, -1
// is below zero and 1e999 does not fit a double. A check made of a single comparison would miss
// some of them.
TEST(BrokenDataAppTest, CommandLineNumbersThatBoundNothingAreRefused) {
    for (const char* value : {"nan", "inf", "-1", "1e999"}) {
        SCOPED_TRACE(value);
        const GameRun run = RunGame(std::string("--headless --seconds ") + value);
        EXPECT_EQ(run.exitCode, 64) << run.output;
        EXPECT_NE(run.output.find("--seconds"), std::string::npos) << run.output;
    }
}

}  // namespace
