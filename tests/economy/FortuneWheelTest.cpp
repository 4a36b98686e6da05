/*
 * Drives a fortune wheel screen frame by frame, from growing in, through a spin, to rest. Opening
 * must finish before a spin is accepted, so most tests call Open first and then ask for a segment
 * with SpinToSegment. The wheel picks a target angle inside that segment, and WheelSegments turns
 * the rest angle back into a segment number for comparison. The fixture holds pointers to the
 * scene's parts so that tests can read their state directly.
 */
#include "economy/FortuneWheel.h"

#include "economy/WheelSegments.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

// The frame length behind every frame count below: 10 frames are 0.2 s and 50 frames are 1 s.
constexpr float DT = 0.02f;

// A wheel screen built in code: the group holds the body, the spin control
// and the pointer; the exit and the title sit on the screen itself.
class FortuneWheelTest : public GameFixture {
protected:
    FortuneWheelTest() {
        Random::InitState(7);
        screen = &scene.CreateObject("Wheel Screen");
        // The screen stays inactive while its parts are added and wired, so the appearance begins
        // only when a test activates it.
        screen->Activate(false);
        SceneObject& group = Child(*screen, "Group");
        // The group's offset shows up later: a pointer at y 278 inside the group stands at 278 -
        // 100 = 178 on the screen.
        group.transform().SetLocalPosition({0, -100, 0});
        body = &Child(group, "Wheel").Add<PhysicsBody2D>();
        spin = &Child(group, "Spin").Add<Button>();
        pointer = &Child(group, "Pointer").Add<Image>();
        exit = &Child(*screen, "Exit").Add<Button>();
        SceneObject& title = Child(*screen, "Title");
        rounds = &Child(*screen, "Rounds").Add<ParticleEffect>();
        congratulations = &Child(*screen, "Congratulations").Add<ParticleEffect>();
        // With automatic playing off, isPlaying can only turn true because the wheel started the
        // effect.
        rounds->playOnAwake = congratulations->playOnAwake = false;
        wheel = &screen->Add<FortuneWheel>();
        wheel->topSpinner = pointer;
        wheel->spinButton = spin;
        wheel->exitButton = exit;
        wheel->headline = &title;
        wheel->allFortuneWheel = &group;
        wheel->wheelRoundsAppearence = rounds;
        wheel->congratulationsEffect = congratulations;
        wheel->rbWheel = body;
        // Scales both phase times below, which makes a full spin 0.2 + 0.8 = 1 s.
        wheel->rotCoef = 0.5f;
        wheel->firstRotTime = 0.4f;   // 0.2 s with the factor
        wheel->rotToEndTime = 1.6f;   // 0.8 s
        wheel->headLinePos = {0, 700, 0};
        wheel->headLineDefaultPos = {0, 1200, 0};
    }

    SceneObject& Child(SceneObject& parent, const char* name) {
        SceneObject& child = scene.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    void Open() {
        screen->Activate(true);
        // 1.5 s at 0.02 s a frame is 75 frames. The extra frame makes up for rounding in the
        // division and in the summed frame times.
        Frames(static_cast<int>(1.5f / DT) + 1, DT);
    }
    // Runs one spin to its end; the angle it came to rest at.
    float SpinAndRest(int segment, int count) {
        // Expects the spin to be accepted, so it must not be called while the wheel is appearing
        // or already spinning.
        EXPECT_TRUE(wheel->SpinToSegment(segment, count));
        Frames(static_cast<int>(wheel->SpinSeconds() / DT) + 1, DT);
        EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Idle);
        return body->rotation();
    }

    SceneObject* screen = nullptr;
    FortuneWheel* wheel = nullptr;
    PhysicsBody2D* body = nullptr;
    Button* spin = nullptr;
    Button* exit = nullptr;
    Image* pointer = nullptr;
    ParticleEffect* rounds = nullptr;
    ParticleEffect* congratulations = nullptr;
};

}  // namespace

TEST_F(FortuneWheelTest, AppearsOverOneAndAHalfSecondsThenOffersTheSpin) {
    screen->Activate(true);
    EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Appearing);
    EXPECT_FALSE(spin->interactable);
    EXPECT_EQ(wheel->allFortuneWheel->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(wheel->headline->transform().localPosition(), glm::vec3(0, 1200, 0));
    EXPECT_FALSE(wheel->SpinToSegment(0, 8)) << "no spin while the wheel grows in";
    Frames(50, DT);  // 1 s: the overshoot
    EXPECT_NEAR(wheel->allFortuneWheel->transform().localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(pointer->transform().localPosition().y, 278.0f, 1e-3f);
    // Brings the total to 76 frames, just past the 1.5 s of the appearance.
    Frames(26, DT);
    EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Idle);
    EXPECT_TRUE(spin->interactable);
    EXPECT_TRUE(rounds->isPlaying());
    // The spin button was created under the group, so this parent shows that the wheel moved it
    // once the appearance was over.
    EXPECT_EQ(&spin->transform().parent()->sceneObject(), screen) << "out from under the group's scale";
    EXPECT_NEAR(glm::distance(pointer->transform().localPosition(), glm::vec3(0, 178, 0)), 0.0f, 1e-3f)
        << "kept its place on screen";
    EXPECT_EQ(wheel->headline->transform().localPosition(), glm::vec3(0, 700, 0));
}

TEST_F(FortuneWheelTest, RestsInsideTheSegmentClearOfItsBordersForEightSevenAndOneSegments) {
    struct Case {
        int count, width, margin, offsetMin, offsetMax;  // offsetMax included
    };
    // The width is 360 / count without the remainder, so 7 segments get 51 degrees. The offsets
    // run from the margin to width - margin - 1: for 8 segments from 6 to 45 - 6 - 1 = 38.
    const Case cases[] = {{8, 45, 6, 6, 38}, {7, 51, 7, 7, 43}, {1, 360, 54, 54, 305}};
    wheel->firstRotTime = wheel->rotToEndTime = 0.02f;  // short spins: only the rest angle matters here
    wheel->rotCoef = 1.0f;
    Open();
    for (const Case& c : cases) {
        const WheelSegments segments = *WheelSegments::For(c.count);
        EXPECT_EQ(segments.width(), c.width);
        EXPECT_EQ(segments.margin(), c.margin);
        int lowest = 1000, highest = -1;
        // A single segment has 252 possible offsets, from 54 to 305. 1500 spins try each about six
        // times on average, and the checks after the loop need both extremes to turn up.
        for (int spinIndex = 0; spinIndex < 1500; ++spinIndex) {
            const int k = spinIndex % c.count;
            wheel->SpinToSegment(k, c.count);
            const float target = wheel->targetAngle();
            // Each phase now lasts one frame, so two frames make the spin and the third is slack.
            Frames(3, DT);
            ASSERT_EQ(wheel->phase(), FortuneWheel::Phase::Idle);
            EXPECT_EQ(wheel->segmentDegree, c.width);
            // Takes off the four full turns and the start of the segment. A target of 1581 for
            // segment 3 of 8 leaves 1581 - 1440 - 135 = 6.
            const int offset = static_cast<int>(target) - 1440 - k * c.width;
            lowest = std::min(lowest, offset);
            highest = std::max(highest, offset);
            EXPECT_FLOAT_EQ(body->rotation(), target - 1440.0f) << "folded back to within one turn";
            ASSERT_EQ(segments.SegmentAt(body->rotation()), k) << c.count << " segments, spin " << spinIndex;
        }
        EXPECT_EQ(lowest, c.offsetMin) << c.count << " segments";
        EXPECT_EQ(highest, c.offsetMax) << c.count << " segments";
    }
    // Segment 3 of 8: from 1581 to 1613 degrees, 141 to 173 once folded.
    EXPECT_FLOAT_EQ(WheelSegments::For(8)->FinalAngle(3, 6), 1581.0f);
    EXPECT_FLOAT_EQ(WheelSegments::For(8)->FinalAngle(3, 38), 1613.0f);
    // Seven segments of 51 degrees end at 357, so the angles from there to 360 belong to none.
    EXPECT_EQ(WheelSegments::For(7)->SegmentAt(358.0f), std::nullopt) << "the 3 degrees after seven segments";
}

TEST_F(FortuneWheelTest, TwoSpinsInARowEachTurnOnceThenRunToTheirOwnSegment) {
    Open();
    const float first = SpinAndRest(2, 8);
    EXPECT_EQ(WheelSegments::For(8)->SegmentAt(first), 2);
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 360.0f);
    ASSERT_TRUE(wheel->SpinToSegment(5, 8));
    Frames(10, DT);  // the first phase's 0.2 s
    // The angle is not folded during a spin, so it may exceed 360 here. Only the rest angle is
    // brought back to within one turn.
    EXPECT_NEAR(body->rotation(), first + 360.0f, 1e-3f) << "one turn from where the first spin left it";
    // 10 + 41 = 51 frames, one more than the 1 s spin needs.
    Frames(41, DT);
    const float second = body->rotation();
    EXPECT_EQ(WheelSegments::For(8)->SegmentAt(second), 5);
    EXPECT_FLOAT_EQ(second, wheel->targetAngle() - 1440.0f);
    EXPECT_TRUE(congratulations->isPlaying());
}

TEST_F(FortuneWheelTest, ExitAndSpinAreBlockedForTheSpinsLengthAndASecondPressDoesNothing) {
    Open();
    ASSERT_TRUE(exit->interactable);
    ASSERT_TRUE(wheel->SpinToSegment(1, 8));
    EXPECT_FALSE(exit->interactable);
    EXPECT_FALSE(spin->interactable);
    // 0.4 s in, so the wheel is past its 0.2 s first phase and running towards its target when the
    // second press comes.
    Frames(20, DT);
    EXPECT_FALSE(wheel->SpinToSegment(4, 8)) << "a press mid-spin";
    const float target = wheel->targetAngle();
    Frames(29, DT);  // 0.98 s of the 1 s spin
    EXPECT_FALSE(exit->interactable);
    EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Spinning);
    Frames(2, DT);
    EXPECT_TRUE(exit->interactable);
    EXPECT_TRUE(spin->interactable);
    EXPECT_EQ(WheelSegments::For(8)->SegmentAt(body->rotation()), 1) << "the second press changed nothing";
    EXPECT_FLOAT_EQ(body->rotation(), target - 1440.0f);
}

TEST_F(FortuneWheelTest, RefusesImpossibleWheelsAndClampsTheSegment) {
    Open();
    // 0 and -3 leave nothing to divide the circle into, and 361 would make each segment 360 / 361
    // = 0 degrees wide. A refusal must also leave the exit usable, since no spin would follow to
    // free it.
    for (int count : {0, -3, 361}) {
        EXPECT_FALSE(wheel->SpinToSegment(0, count)) << count;
        EXPECT_TRUE(exit->interactable) << count;
        EXPECT_EQ(wheel->phase(), FortuneWheel::Phase::Idle) << count;
    }
    struct Case {
        int asked, landed;
    };
    // Unlike a bad count, a segment out of range is moved to the nearest valid one: 8 and 9 become
    // 7, and -1 becomes 0.
    for (const Case& c : {Case{9, 7}, Case{-1, 0}, Case{8, 7}}) {
        EXPECT_EQ(WheelSegments::For(8)->SegmentAt(SpinAndRest(c.asked, 8)), c.landed) << c.asked;
    }
    // The largest count accepted: segments one degree wide, with no room for a margin.
    EXPECT_TRUE(WheelSegments::For(360).has_value());
    EXPECT_EQ(WheelSegments::For(360)->margin(), 0);
}

TEST_F(FortuneWheelTest, ClosingMidSpinStopsTheWheelAndFreesTheExitForACleanReopening) {
    Open();
    ASSERT_TRUE(wheel->SpinToSegment(6, 8));
    Frames(20, DT);
    screen->Activate(false);
    // The spin had blocked the exit and can no longer reach the end that would free it, so closing
    // has to do so.
    EXPECT_TRUE(exit->interactable);
    const float stoppedAt = body->rotation();
    // 1.2 s, twice the 0.6 s the spin had left, so a spin still running in the background would
    // show up as a changed angle.
    Frames(60, DT);
    EXPECT_FLOAT_EQ(body->rotation(), stoppedAt) << "the spin ended with the screen";
    EXPECT_FALSE(congratulations->isPlaying());
    Open();
    EXPECT_TRUE(exit->interactable);
    EXPECT_EQ(WheelSegments::For(8)->SegmentAt(SpinAndRest(3, 8)), 3);
}
