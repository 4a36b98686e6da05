/*
 * Runs one Animator on a small character with a Body and an Arm, using a controller parsed from
 * the JSON below. The fixture registers the controller, builds the objects and attaches the
 * Animator; tests then set parameters and advance time, either through the scene with Frames or
 * directly with Evaluate. Results are read from the current state name, the transition weight, the
 * bone transforms and the counts kept by a component that receives clip events. Parameters take
 * effect at the next frame or Evaluate, so most tests advance time between a change and its check.
 */
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Receives clip events through its reflected handlers. Ping takes nothing, while Add gets the
// number written as "argument" in the event, so both forms of call are covered.
class EventCounter : public Component {
public:
    int pings = 0;
    float added = 0.0f;
    static void Reflect(Reflector<EventCounter>& r) {
        r.Handler("Ping", &EventCounter::Ping);
        r.Handler("Add", &EventCounter::Add);
    }
    void Ping() { ++pings; }
    void Add(float amount) { added += amount; }
};
REGISTER_COMPONENT(EventCounter);

// Idle holds the arm down, Run swings it to 90 degrees, Jump lifts the body;
// "Wave" (loops, 1 s) pings at 0.25 s, "Bow" (once, 0.5 s) adds 2 at its end.
const char* CONTROLLER = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Jump", "type": "trigger"},
                 {"name": "Wave", "type": "trigger"}, {"name": "Bow", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"tracks": [{"bone": "Arm", "rotation": [[0, 0, 0, 0]]}]}},
    {"name": "Run", "clip": {"loop": true, "tracks": [{"bone": "Arm", "rotation": [[0, 90, 0, 0]]}]}},
    {"name": "Jump", "clip": {"length": 0.5, "tracks": [{"bone": "Body", "position": [[0, 0, 0, 0], [0.5, 0, 1, 0]]}]}},
    {"name": "Wave", "clip": {"length": 1, "loop": true, "tracks": [{"bone": "Arm", "rotation": [[0, 0, 0, 0]]}],
                              "events": [{"time": 0.25, "handler": "Ping"}]}},
    {"name": "Bow", "clip": {"length": 0.5, "tracks": [{"bone": "Body", "rotation": [[0, 0, 0, 0], [0.5, 40, 0, 0]]}],
                             "events": [{"time": 0.5, "handler": "Add", "argument": 2}]}}],
  "transitions": [
    {"from": "Idle", "to": "Run", "duration": 0.5, "conditions": [{"parameter": "Run", "is": true}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "is": false}]},
    {"from": "any", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Wave"}]},
    {"from": "Idle", "to": "Bow", "conditions": [{"parameter": "Bow"}]}]
})";

class AnimatorTest : public SceneFixture {
protected:
    AnimatorTest() {
        LoadContext ctx("test controller");
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(CONTROLLER), ctx, "TestAnimation", nullptr);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems().front().ToString());
        // Must use the same name as the animator's controller field below, which refers to the
        // controller by text.
        AnimationLibrary::AddController("TestAnimation", controller);

        SceneObject& root = scene.CreateObject("Character");
        body = &scene.CreateObject("Body", &root.transform()).transform();
        body->SetLocalPosition({0, 1, 0});
        arm = &scene.CreateObject("Arm", body).transform();
        arm->SetLocalPosition({0.3f, 0.4f, 0});
        // A bind rotation other than zero shows whether clip rotations are applied on top of the
        // bind pose or replace it.
        arm->SetLocalEulerAngles({0, 0, 10});
        counter = &root.Add<EventCounter>();
        animator = &root.Add<Animator>();
        animator->controller = "TestAnimation";
    }
    // Takes the bind rotation off from the left, leaving what the clip added: 0 in Idle and 90 in
    // Run, although the arm itself is turned 10 degrees about z.
    float ArmPitch() const { return QuatToEuler(glm::inverse(armBind) * arm->localRotation()).x; }

    Transform* body = nullptr;
    Transform* arm = nullptr;
    EventCounter* counter = nullptr;
    Animator* animator = nullptr;
    // Has to equal the angles the constructor gives the arm, or ArmPitch and the bind pose check
    // measure from the wrong start.
    const glm::quat armBind = EulerToQuat({0, 0, 10});
};

TEST_F(AnimatorTest, BoolAndTriggerParametersDriveTransitionsAndTriggersAreConsumedOnce) {
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetBool("Run", true);
    EXPECT_TRUE(animator->GetBool("Run"));
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Run");
    animator->SetBool("Run", false);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    Frames(40);  // the jump ends after 0.5 s and goes back to Idle
    EXPECT_EQ(animator->currentStateName(), "Idle") << "the trigger was used up by the first jump";

    animator->SetTrigger("Jump");
    // No frame runs between setting and resetting, so the trigger is withdrawn before a transition
    // can use it.
    animator->ResetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    LogCapture log;
    animator->SetBool("Runn", true);
    animator->SetBool("Runn", true);
    animator->SetBool("Jump", true);  // a trigger, not a bool
    Frames(1);
    // Two calls with the same wrong name give one line, and the warning about "Jump" is counted
    // apart from it.
    EXPECT_EQ(log.Count("has no bool parameter \"Runn\""), 1);
    EXPECT_EQ(log.Count("has no bool parameter \"Jump\""), 1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, CrossFadeWeightRisesOverTheTransitionDuration) {
    // Lets the animator settle in Idle first, so the fade to Run is measured from its very
    // beginning.
    Frames(1, 0.1f);
    animator->SetBool("Run", true);
    for (int step = 1; step <= 5; ++step) {
        Frames(1, 0.1f);
        // Each 0.1 s frame is a fifth of the 0.5 s transition. At step 2 the weight is 0.4 and the
        // pitch 0.4 * 90 = 36 degrees.
        const float weight = 0.2f * step;
        // The fifth step completes the fade, so only the pitch is checked in the loop then; the
        // end of the transition is checked after it.
        if (step < 5) {
            EXPECT_TRUE(animator->isInTransition());
            EXPECT_NEAR(animator->transitionWeight(), weight, 1e-4f) << step;
        }
        EXPECT_NEAR(ArmPitch(), 90.0f * weight, 0.05f) << step;
    }
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_EQ(animator->transitionWeight(), 1.0f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimeWhateverTheFrameLength) {
    for (float dt : {0.125f, 0.25f, 0.5f, 1.0f}) {
        counter->pings = 0;
        // Wave can be entered only from Idle, so each round must first leave the Wave of the round
        // before.
        animator->Rebind();
        animator->SetTrigger("Wave");
        animator->Evaluate(0.0f);  // enter Wave at its time 0
        // These step lengths add up without rounding, so exactly 4 s pass in 32, 16, 8 or 4 calls.
        // The longest step covers a whole loop at once and must still find the event inside it.
        for (float t = 0.0f; t < 4.0f; t += dt) animator->Evaluate(dt);
        // Passed 0.25, 1.25, 2.25 and 3.25 s.
        EXPECT_EQ(counter->pings, 4) << dt;
    }
    // An event at the very end of a clip that does not loop fires once, when the end is reached.
    animator->Rebind();
    animator->SetTrigger("Bow");
    animator->Evaluate(0.0f);
    // 0.3 s stops short of the event at 0.5 s, and the next 0.2 s reaches it. Bow has no
    // transition out, so the later calls stay at its end, where the event must not repeat.
    animator->Evaluate(0.3f);
    EXPECT_EQ(counter->added, 0.0f);
    animator->Evaluate(0.2f);
    EXPECT_EQ(counter->added, 2.0f);
    for (int i = 0; i < 10; ++i) animator->Evaluate(0.2f);
    EXPECT_EQ(counter->added, 2.0f);
}

TEST_F(AnimatorTest, MissingEventHandlersAreReportedAtStartWithTheirJsonPath) {
    scene.Destroy(*counter);
    LogCapture log;
    Frames(1);
    // Wave is the fourth state, hence index 3. The text in front is the name given to the
    // LoadContext in the fixture, not the controller's name.
    EXPECT_TRUE(log.Contains("test controller: $.states[3].clip.events[0].handler: no component on \"Character\" "
                             "has a handler \"Ping\""));
    animator->SetTrigger("Wave");
    Frames(60);  // the event passes with nobody to call: nothing breaks
    EXPECT_EQ(animator->currentStateName(), "Wave");
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesTheBones) {
    animator->SetTrigger("Jump");
    Frames(10);
    const glm::vec3 frozen = body->localPosition();
    // Body rests at y = 1 and Jump adds up to 1 to that, so a larger value proves the jump is
    // under way before the animator is disabled.
    ASSERT_GT(frozen.y, 1.0f);
    animator->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(body->localPosition(), frozen);
    animator->SetEnabled(true);
    Frames(1);
    // Higher than the frozen height means the jump went on from where it stopped; a restart would
    // have put the body lower.
    EXPECT_GT(body->localPosition().y, frozen.y);
}

TEST_F(AnimatorTest, RebindReturnsBonesToTheBindPoseAndTheDefaultState) {
    animator->SetBool("Run", true);
    Frames(60);
    ASSERT_NEAR(ArmPitch(), 90.0f, 0.05f);
    animator->Rebind();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_EQ(arm->localPosition(), glm::vec3(0.3f, 0.4f, 0));
    // A dot product of 1 between unit quaternions means the same orientation, here within a small
    // rounding error.
    EXPECT_NEAR(glm::dot(arm->localRotation(), armBind), 1.0f, 1e-6f);
    EXPECT_EQ(body->localPosition(), glm::vec3(0, 1, 0));
    // Rebind alone leaves the bind pose. A step of zero length applies Idle's pose without moving
    // time, and that adds no pitch.
    animator->Evaluate(0.0f);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);
    Frames(5);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "Run was reset to false";
}

TEST_F(AnimatorTest, BonesNoClipAnimatesAreLeftToGameplay) {
    // No track in the controller names "Head", so the rotation set here has to survive while its
    // sibling Arm is animated.
    Transform& head = scene.CreateObject("Head", body).transform();
    head.SetLocalEulerAngles({0, 30, 0});
    animator->SetBool("Run", true);
    Frames(30);
    EXPECT_NEAR(head.localEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
