/*
 * Feeds small JSON texts to the FromJson functions of AnimationClip and AnimatorController and
 * looks at what they leave in the LoadContext. The two fault tests are tables: a row holds broken
 * input, the JSON path to be blamed and a piece of the message, and one loop runs all rows with a
 * new context each. The remaining test loads a valid clip, then checks its derived length and
 * sampled values.
 */
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Case {
    const char* json;
    const char* path;
    const char* message;
};

// Puts each problem on its own line, so one substring search covers them all and a failed check
// can print the full list.
std::string Problems(const LoadContext& ctx) {
    std::string all;
    for (const LoadProblem& p : ctx.problems()) all += p.ToString() + "\n";
    return all;
}

TEST(AnimationDataTest, ClipFaultsNameTheirFileAndJsonPath) {
    const std::vector<Case> cases = {
        {R"({"tracks": [{"bone": "Arm", "rotation": [[0, 1, 2]]}]})", "$.tracks[0].rotation[0]", "four numbers"},
        {R"({"tracks": [{"bone": "Arm", "rotation": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}]})", "$.tracks[0].rotation[1]",
         "key times to rise"},
        {R"({"tracks": [{"rotation": [[0, 0, 0, 0]]}]})", "$.tracks[0].bone", "expected a bone name"},
        {R"({"tracks": [{"bone": "Arm", "rotaton": [[0, 0, 0, 0]]}]})", "$.tracks[0].rotaton", "unknown key"},
        {R"({"length": 1, "events": [{"time": 2, "handler": "Stop"}]})", "$.events[0].time", "within the clip"},
        {R"({"events": [{"time": 0}]})", "$.events[0].handler", "expected a handler name"},
        {R"({"loop": "yes"})", "$.loop", "expected true or false"},
    };
    for (const Case& c : cases) {
        LoadContext ctx("anim/Bad.json");
        AnimationClip::FromJson(nlohmann::json::parse(c.json), ctx, "$", "Bad");
        // The closing ": " pins the end of the path: a problem at "$.tracks[0].bone" would not
        // satisfy a row that expects "$.tracks[0]".
        const std::string expected = std::string("anim/Bad.json: ") + c.path + ": ";
        const std::string all = Problems(ctx);
        EXPECT_NE(all.find(expected), std::string::npos) << c.json << "\n" << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << c.json << "\n" << all;
    }
}

TEST(AnimationDataTest, ClipLengthDefaultsToTheLastKeyAndKeysInterpolate) {
    LoadContext ctx("anim/Swing.json");
    const auto clip = AnimationClip::FromJson(
        nlohmann::json::parse(R"({"tracks": [{"bone": "Arm", "rotation": [[0, 0, 0, 0], [0.4, 40, 0, -20]]},
                                              {"bone": "Hips", "position": [[0.1, 0, 1, 0], [0.8, 0, 3, 0]]}]})"),
        ctx, "$", "Swing");
    // Has to stop the test on a problem, because the lines below use the clip and its two tracks.
    ASSERT_TRUE(ctx.ok()) << Problems(ctx);
    // The JSON gives no "length". The last key is at 0.4 s on Arm and 0.8 s on Hips, so the latest
    // over all tracks counts, not that of the first track.
    EXPECT_FLOAT_EQ(clip->length, 0.8f);
    // The first number of a key is its time. 0.1 s is a quarter of the way from 0 to 0.4 s, so x
    // is 40 / 4 = 10 and z is -20 / 4 = -5.
    const glm::vec3 mid = AnimationClip::Sample(clip->tracks[0].rotation, 0.1f);
    EXPECT_FLOAT_EQ(mid.x, 10.0f);
    EXPECT_FLOAT_EQ(mid.z, -5.0f);
    EXPECT_FLOAT_EQ(AnimationClip::Sample(clip->tracks[0].rotation, 5.0f).x, 40.0f) << "held after the last key";
    EXPECT_FLOAT_EQ(AnimationClip::Sample(clip->tracks[1].position, 0.0f).y, 1.0f) << "held before the first key";
}

TEST(AnimationDataTest, ControllerFaultsNameTheirJsonPath) {
    // Gives the unfinished rows one valid state, "Idle", so that "Walk" and "Run" are names no
    // state has.
    const std::string states = R"("states": [{"name": "Idle", "clip": {"tracks": []}}])";
    const std::vector<Case> cases = {
        {R"({"states": []})", "$.states", "at least one state"},
        {R"({"states": [{"name": "Idle", "clip": "Nowhere"}]})", "$.states[0].clip", "no AnimationClip asset"},
        {R"({"parameters": [{"name": "Run", "type": "int"}]})", "$.parameters[0].type", "\"bool\" or \"trigger\""},
        {R"({"parameters": [{"name": "Run", "type": "bool"}], "defaultState": "Walk", )", "$.defaultState", "one of the states"},
        {R"({"transitions": [{"from": "Idle", "to": "Run", "conditions": []}], )", "$.transitions[0].to", "no state named"},
        {R"({"transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Go", "is": true}]}], )",
         "$.transitions[0].conditions[0].parameter", "no parameter named \"Go\""},
        {R"({"parameters": [{"name": "Die", "type": "trigger"}],
             "transitions": [{"from": "any", "to": "Idle", "conditions": [{"parameter": "Die", "is": true}]}], )",
         "$.transitions[0].conditions[0]", "takes no \"is\""},
        {R"({"transitions": [{"from": "Idle", "to": "Idle"}], )", "$.transitions[0]", "fire every frame"},
    };
    for (const Case& c : cases) {
        std::string text = c.json;
        // A row that ends in a comma and a space is an open object, completed here with the states
        // and the closing brace. The ending must match exactly, or the text is parsed unfinished
        // and the parser throws. Rows that are whole objects bring their own states or go without.
        if (text.ends_with(", ")) text += states + "}";
        LoadContext ctx("anim/Bad.json");
        AnimatorController::FromJson(nlohmann::json::parse(text), ctx, "Bad", nullptr);
        const std::string all = Problems(ctx);
        EXPECT_NE(all.find(std::string("anim/Bad.json: ") + c.path + ": "), std::string::npos) << text << "\n" << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << text << "\n" << all;
    }
}

}  // namespace
