/*
 * Plays sequences on a manager that the tests step by hand, and checks values, callback order and
 * element placement against times worked out in advance. Move and MoveVec make tweens over local
 * variables through getter and setter lambdas; once appended, a tween plays on the sequence's
 * timeline instead of by itself. An element reads its start value when its turn comes, so several
 * tweens on one variable chain up. Run advances scaled and real time by the same amount, while the
 * test about frozen time calls Advance directly.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            tweens.Advance(dt, dt);
            // Raised after Advance, so a callback reads the time at which its frame began, not the
            // time the frame reaches.
            now += dt;
        }
    }
    // The lambdas hold a reference to value, so the variable must live until the tween has ended
    // or been killed.
    Tween Move(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    Tween MoveVec(glm::vec3& value, glm::vec3 end, float duration) {
        return tweens.To([&value] { return value; }, [&value](glm::vec3 v) { value = v; }, end, duration);
    }

    TweenManager tweens;
    double now = 0.0;
};

// Worked out apart from EaseValue, so the expected numbers do not lean on the curves being tested.
float InSine(float t) { return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f); }

}  // namespace

TEST_F(SequenceTest, LongSequenceCarriesOvershootWithoutDrift) {
    // 0.033 does not fit evenly into a 0.1 s element, so the time left over at one element's end
    // has to be passed on to the next.
    for (float dt : {0.02f, 1.0f / 60.0f, 0.033f}) {
        SCOPED_TRACE(dt);
        float value = 0.0f;
        bool done = false;
        Sequence seq = tweens.CreateSequence();
        for (int i = 0; i < 100; ++i) seq.Append(Move(value, static_cast<float>(i + 1), 0.1f).WithEase(Ease::Linear));
        seq.OnDone([&] { done = true; });
        int frames = 0;
        // The frame limit ends the loop if the sequence fails to report that it is done.
        while (!done && frames < 10000) {
            tweens.Advance(dt, dt);
            ++frames;
            // Every step moves one unit per 0.1 s, so the value tracks the clock exactly.
            if (!done) {
                EXPECT_NEAR(value, frames * dt * 10.0, 2e-3);
            }
        }
        // 10 s take 500, 600 and 304 frames. The small slack is needed because 0.02f lies slightly
        // below 0.02: 10 / dt comes out just above 500 and would be rounded up to 501.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(10.0 / dt - 1e-4)));
        EXPECT_EQ(value, 100.0f);
    }
}

TEST_F(SequenceTest, TitleDropFallsThenSettlesAtRest) {
    const glm::vec3 rest(0.0f, 100.0f, 0.0f);
    glm::vec3 title(0.0f, 300.0f, 0.0f);
    Sequence seq = tweens.CreateSequence();
    // Both tweens are made while the title stands at 300, but the second must start from 91, where
    // the first leaves it.
    seq.Append(MoveVec(title, rest + glm::vec3(0, -9, 0), 0.5f).WithEase(Ease::InSine))
        .Append(MoveVec(title, rest, 0.2f).WithEase(Ease::InSine));
    Run(10);  // 0.2 s
    EXPECT_NEAR(title.y, 300.0f - 209.0f * InSine(0.4f), 1e-3f);
    Run(15);  // 0.5 s: at the bottom
    EXPECT_NEAR(title.y, 91.0f, 1e-4f);
    Run(5);  // 0.6 s: second tween starts from where the first ended
    EXPECT_NEAR(title.y, 91.0f + 9.0f * InSine(0.5f), 1e-3f);
    Run(5);
    EXPECT_EQ(title, rest);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KilledTitleDropStaysWhereItStands) {
    glm::vec3 title(0.0f, 300.0f, 0.0f);
    Sequence seq = tweens.CreateSequence();
    seq.Append(MoveVec(title, glm::vec3(0, 91, 0), 0.5f).WithEase(Ease::InSine))
        .Append(MoveVec(title, glm::vec3(0, 100, 0), 0.2f).WithEase(Ease::InSine));
    // 0.3 s is part way through the first tween. The further 1 s below would finish both tweens if
    // the sequence were still alive.
    Run(15);
    seq.Kill();
    glm::vec3 stood = title;
    Run(50);
    EXPECT_EQ(title, stood);
}

TEST_F(SequenceTest, ScalePopRunsTheMiddleCallbackBetweenItsHalves) {
    float scale = 0.0f;
    std::vector<float> seen;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Move(scale, 1.1f, 0.25f))
        .AppendCallback([&] { seen.push_back(scale); })
        .Append(Move(scale, 1.0f, 0.25f).WithEase(Ease::InSine));
    Run(12);  // 0.24 s
    EXPECT_TRUE(seen.empty());
    Run(1);  // 0.26 s: the first half ends, the callback runs, the second half starts
    ASSERT_EQ(seen.size(), 1u);
    // Compared exactly: the callback has to see the first half's end value before the second half
    // moves it on.
    EXPECT_EQ(seen[0], 1.1f);
    // The 0.01 s beyond the callback already belongs to the second half, and 0.01 / 0.25 = 0.04.
    EXPECT_NEAR(scale, 1.1f - 0.1f * InSine(0.04f), 1e-5f);
    Run(20);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SequenceTest, WheelSpinsInTwoPhasesAndRestsOnItsSegment) {
    float angle = 30.0f;
    // The target is 1440 + 135 + 20 = 1595, so the second phase covers 1595 - 390 = 1205 degrees.
    const float z0 = 30.0f, target = 1440.0f + 3 * 45.0f + 20.0f;
    bool finished = false;
    Sequence spin = tweens.CreateSequence();
    spin.Append(Move(angle, z0 + 360.0f, 1.0f).WithEase(Ease::InSine))
        .Append(Move(angle, target, 1.5f).WithEase(Ease::OutSine).OnDone([&] { finished = true; }));
    Run(50);
    EXPECT_NEAR(angle, 390.0f, 1e-3f);
    Run(36);  // 0.72 s into the second phase, 48 %
    EXPECT_NEAR(angle, 390.0f + (target - 390.0f) * std::sin(0.48f * std::numbers::pi_v<float> * 0.5f), 0.05f);
    EXPECT_FALSE(finished);
    // 36 + 39 frames make up the 1.5 s of the second phase.
    Run(39);
    EXPECT_TRUE(finished);
    EXPECT_EQ(angle, target);
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceElementsOnTheTimeline) {
    // The result screen's shape: interval, grow, settle joined by a second growth, then
    // a settle after everything so far with two elements joined to it.
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::vector<std::pair<char, double>> starts;
    auto mark = [&](char name) { return [&starts, this, name] { starts.emplace_back(name, now); }; };
    Sequence seq = tweens.CreateSequence();
    // Append places an element after the latest end so far, and Join at the start of the element
    // appended last. b ends at 1.4 but c runs until 1.6, so d starts at 1.6, and e ends at 1.9,
    // the full length. Insert takes a time on the timeline and shifts nothing else.
    seq.AppendInterval(1.0f)
        .Append(Move(a, 1, 0.3f).OnBegin(mark('a')))
        .Append(Move(b, 1, 0.1f).OnBegin(mark('b')))
        .Join(Move(c, 1, 0.3f).OnBegin(mark('c')))
        .Append(Move(d, 1, 0.1f).OnBegin(mark('d')))
        .Join(Move(e, 1, 0.3f).OnBegin(mark('e')))
        .Insert(0.5f, Move(f, 1, 0.2f).OnBegin(mark('f')));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.9f);
    Run(200, 0.01f);
    // Sorted by start time, so f comes first although it was added last. Elements that start
    // together are expected in the order they were added.
    const std::vector<std::pair<char, double>> expected = {
        {'f', 0.5}, {'a', 1.0}, {'b', 1.3}, {'c', 1.3}, {'d', 1.6}, {'e', 1.6}};
    ASSERT_EQ(starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(starts[i].first, expected[i].first);
        // The margin is one 0.01 s frame plus rounding, because now lags behind by the frame in
        // progress.
        EXPECT_NEAR(starts[i].second, expected[i].second, 0.0101);  // on the frame the time is passed
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, DelayedZeroLengthElementActsAsAWait) {
    float angle = 5.0f;
    std::string log;
    Sequence seq = tweens.CreateSequence();
    // The delay takes up room on the timeline, so the second move waits 1 s although the first has
    // no duration. Moving from 5 to 5 leaves the angle alone meanwhile.
    seq.Append(Move(angle, 5.0f, 0.0f).WithDelay(1.0f).OnDone([&] { log += "shown"; }))
        .Append(Move(angle, 10.0f, 0.3f));
    Run(49);
    EXPECT_EQ(log, "");
    Run(1);
    EXPECT_EQ(log, "shown");
    EXPECT_EQ(angle, 5.0f);
    Run(15);
    EXPECT_EQ(angle, 10.0f);
}

TEST_F(SequenceTest, SequenceLoops) {
    struct Case {
        const char* name;
        LoopStyle type;
        float at;  // seconds into a 2-loop run of (0 -> 1 in 0.5 s, then 1 -> 3 in 0.5 s)
        float expected;
    };
    // One loop lasts 1 s, so 1.25 s is a quarter into the second loop. Restart is then halfway
    // from 0 to 1, which gives 0.5; Yoyo runs backwards from the end and is halfway from 3 to 1,
    // which gives 2.
    const Case cases[] = {
        {"restart: second loop starts over", LoopStyle::Restart, 1.25f, 0.5f},
        {"restart: second loop second half", LoopStyle::Restart, 1.75f, 2.0f},
        {"restart: end", LoopStyle::Restart, 2.0f, 3.0f},
        {"yoyo: back through the second tween", LoopStyle::Yoyo, 1.25f, 2.0f},
        {"yoyo: back through the first tween", LoopStyle::Yoyo, 1.75f, 0.5f},
        {"yoyo: ends at the start", LoopStyle::Yoyo, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int loops = 0;
        Sequence seq = tweens.CreateSequence();
        seq.Append(Move(value, 1.0f, 0.5f).WithEase(Ease::Linear))
            .Append(Move(value, 3.0f, 0.5f).WithEase(Ease::Linear))
            .WithLoops(2, c.type)
            .OnLoopDone([&] { ++loops; });
        // Rounded, because the float quotient may fall just below the whole frame count and a
        // plain cast would then lose a frame.
        Run(static_cast<int>(std::lround(c.at / 0.05f)), 0.05f);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(loops, c.at >= 2.0f ? 2 : 1);
        // A sequence still running at 1.25 s or 1.75 s would otherwise go on writing to value
        // after this pass of the loop has ended its life.
        seq.Kill();
    }
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    float x = 0.0f, y = 0.0f;
    bool innerDone = false;
    Sequence inner = tweens.CreateSequence();
    inner.Append(Move(x, 1.0f, 0.5f)).AppendCallback([&] { innerDone = true; }).Append(Move(x, 2.0f, 0.5f));
    Sequence outer = tweens.CreateSequence();
    // Once appended, inner must not run by itself any more: x has to stay at 0 until y is done at
    // 0.5 s.
    outer.Append(Move(y, 1.0f, 0.5f)).Append(inner);
    Run(25);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(innerDone);
    Run(25);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(innerDone);
    Run(25);
    EXPECT_EQ(x, 2.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, CompletingASequenceRunsItsRemainingCallbacks) {
    float value = 0.0f;
    std::string log;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Move(value, 1.0f, 0.5f))
        .AppendCallback([&] { log += "mid "; })
        .Append(Move(value, 2.0f, 0.5f).OnDone([&] { log += "second "; }))
        .OnDone([&] { log += "done"; });
    Run(5);
    // Only 0.1 s has passed, so Complete has to run what remains in timeline order, with the
    // sequence's own OnDone last.
    seq.Complete();
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(log, "mid second done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    float value = 0.0f;
    int after = 0;
    Sequence seq = tweens.CreateSequence();
    // Both callbacks are due at 0.1 s, in the same frame, so the kill has to stop the rest of that
    // frame's work as well as later frames.
    seq.Append(Move(value, 1.0f, 0.1f))
        .AppendCallback([&] { seq.Kill(); })
        .AppendCallback([&] { ++after; })
        .Append(Move(value, 5.0f, 0.1f));
    Run(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, UnscaledFadeTakesOneSecondOfRealTimeWhenFrozen) {
    float alpha = 0.0f;
    bool done = false;
    Sequence fade = tweens.CreateSequence();
    fade.Append(Move(alpha, 1.0f, 0.5f).WithEase(Ease::InQuad))
        .Append(Move(alpha, 0.0f, 0.5f).WithEase(Ease::InQuad))
        .UseRealTime(true)
        .OnDone([&] { done = true; });
    // The first argument is scaled time and the second real time. The flag set on the sequence
    // covers the tweens inside it.
    for (int i = 0; i < 25; ++i) tweens.Advance(0.0f, 0.02f);
    EXPECT_EQ(alpha, 1.0f);
    for (int i = 0; i < 25; ++i) tweens.Advance(0.0f, 0.02f);
    EXPECT_TRUE(done);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(SequenceTest, AStartedSequenceRefusesNewElements) {
    float value = 0.0f;
    Sequence seq = tweens.CreateSequence();
    seq.Append(Move(value, 1.0f, 1.0f));
    Run(1);
    Tween late = Move(value, 9.0f, 0.1f);
    // The sequence has already run a frame, so the append is turned down and leaves both sides as
    // they were.
    seq.Append(late);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_TRUE(late.IsActive());  // still its own tween
}

TEST_F(SequenceTest, LoopingParentReplaysNestedCallbacksEveryLoop) {
    float x = 0.0f;
    int atStart = 0, atEnd = 0;
    Sequence inner = tweens.CreateSequence();
    inner.InsertCallback(0.0f, [&] { ++atStart; }).Append(Move(x, 1.0f, 0.2f)).AppendCallback([&] { ++atEnd; });
    Sequence outer = tweens.CreateSequence();
    // A loop lasts 0.3 s, with inner's first callback at 0.1 s and its last at 0.3 s. After 15
    // frames the next start callback is still 0.1 s away, hence one of each; 45 frames finish all
    // three loops.
    outer.AppendInterval(0.1f).Append(inner).WithLoops(3);
    Run(15, 0.02f);  // 0.3 s: one loop
    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(atEnd, 1);
    Run(30, 0.02f);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(atEnd, 3);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}
