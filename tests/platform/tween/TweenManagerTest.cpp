/*
 * Steps a TweenManager by hand and checks single tweens: values, loops, delays, callback order,
 * killing and the life of handles. A Tween is a handle to a slot in the manager, so a test can
 * keep one and ask about a tween that has ended. Targets that can vanish are played by Box,
 * reached through BoxHandle and the g_boxes table, where setting a slot to null counts as
 * destroying the box. Time passes only through Run or Advance, but From, Complete and Kill(true)
 * write values at once.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace {

// A stand-in for a scene object held by a checked handle.
struct Box {
    float x = 0.0f;
    // Counts setter calls, so a write to a destroyed target shows up even if it leaves x
    // unchanged.
    int writes = 0;
};

// Indexed by a handle's slot, which must stay within 0 to 7. A null entry means there is no box.
Box* g_boxes[8] = {};

struct BoxHandle {
    int slot = 0;
    Box* Get() const { return g_boxes[slot]; }
};

class TweenManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The boxes are locals of the test bodies, so these pointers are stale by now and must not
        // reach the next test.
        for (Box*& b : g_boxes) b = nullptr;
    }
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) tweens.Advance(dt, dt);
    }
    Tween Move(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    Tween MoveBox(int slot, Box& box, float end, float duration) {
        g_boxes[slot] = &box;
        // The handle is looked up through the table, so a null put there later is noticed. The raw
        // address identifies the box for KillTarget.
        return tweens.To<Box>(TweenTarget::Of(BoxHandle{slot}, &box), [](Box& b) { return b.x; },
                              [](Box& b, float v) {
                                  b.x = v;
                                  ++b.writes;
                              },
                              end, duration);
    }

    TweenManager tweens;
};

}  // namespace

TEST_F(TweenManagerTest, ReachesTheEndOnTheFrameItsTimePasses) {
    float value = 0.0f;
    int completions = 0;
    Tween t = Move(value, 10.0f, 0.5f).WithEase(Ease::Linear).OnDone([&] { ++completions; });
    // 24 frames make 0.48 s, 96 % of the way. The next one lands on 0.5 s, where the value has to
    // be the end exactly.
    Run(24);
    EXPECT_NEAR(value, 9.6f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Run(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Run(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, LoopKinds) {
    struct Case {
        const char* name;
        int loops;
        LoopStyle type;
        Ease ease;
        int frames;  // of 0.25 s, on a 1 s tween from 0 to 1
        float expected;
        int stepCompletes;
        bool active;
    };
    // After 5 frames a Yoyo is 0.25 s into its way back, so the curve is read at 0.75, and InQuad
    // gives 0.75^2 = 0.5625. Incremental adds the full distance for each finished loop, so 1.5 s
    // gives 1 + 0.5. The 41 frames are 10.25 s: ten loops and a quarter.
    const Case cases[] = {
        {"restart mid second loop", 3, LoopStyle::Restart, Ease::Linear, 6, 0.5f, 1, true},
        {"restart at the end", 3, LoopStyle::Restart, Ease::Linear, 12, 1.0f, 3, false},
        {"yoyo on the way back", 2, LoopStyle::Yoyo, Ease::Linear, 5, 0.75f, 1, true},
        {"yoyo eases backwards on the way back", 2, LoopStyle::Yoyo, Ease::InQuad, 5, 0.5625f, 1, true},
        {"yoyo ends at the start", 2, LoopStyle::Yoyo, Ease::Linear, 8, 0.0f, 2, false},
        {"incremental carries on", 3, LoopStyle::Incremental, Ease::Linear, 6, 1.5f, 1, true},
        {"incremental end", 3, LoopStyle::Incremental, Ease::Linear, 12, 3.0f, 3, false},
        {"endless keeps going", -1, LoopStyle::Restart, Ease::Linear, 41, 0.25f, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int steps = 0;
        Tween t = Move(value, 1.0f, 1.0f).WithEase(c.ease).WithLoops(c.loops, c.type).OnLoopDone([&] { ++steps; });
        Run(c.frames, 0.25f);
        EXPECT_NEAR(value, c.expected, 1e-5f);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(t.IsActive(), c.active);
        // Some cases leave the tween active. It refers to this pass's value and steps, so it has
        // to go before they do.
        t.Kill();
    }
}

TEST_F(TweenManagerTest, StartValuesAreReadWhenTheDelayEnds) {
    float value = 1.0f;
    std::string log;
    // AsRelative adds the 3 to the start value. That is read at 0.5 s, after the change to 2, so
    // the tween ends at 5 and not at 1 + 3 = 4.
    Move(value, 3.0f, 1.0f).WithDelay(0.5f).AsRelative().WithEase(Ease::Linear).OnBegin([&] {
        log += "start@" + std::to_string(static_cast<int>(value));
    });
    Run(10, 0.025f);  // 0.25 s: still waiting
    value = 2.0f;
    EXPECT_EQ(log, "");
    Run(10, 0.025f);  // the delay ends; the start is read now
    EXPECT_EQ(log, "start@2");
    Run(40, 0.025f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenManagerTest, FromJumpsToTheGivenValueAndTweensBack) {
    float value = 5.0f;
    // The given 0 becomes the start and the value held before, 5, becomes the end. From writes at
    // the call, without waiting for a frame.
    Move(value, 0.0f, 1.0f).WithEase(Ease::Linear).From();
    EXPECT_EQ(value, 0.0f);
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Run(2, 0.25f);
    EXPECT_EQ(value, 5.0f);

    float relative = 5.0f;
    // AsRelative has to come before From, because From jumps at once: 5 + 2 = 7.
    Move(relative, 2.0f, 1.0f).AsRelative().From();
    EXPECT_EQ(relative, 7.0f);
    Run(4, 0.25f);
    EXPECT_EQ(relative, 5.0f);
}

TEST_F(TweenManagerTest, CallbacksComeInOrder) {
    float value = 0.0f;
    std::string log;
    Move(value, 1.0f, 0.5f)
        .WithLoops(2)
        .OnBegin([&] { log += "S"; })
        .OnEachFrame([&] { log += "u"; })
        .OnLoopDone([&] { log += "L"; })
        .OnDone([&] { log += "C"; });
    Run(4, 0.25f);
    // Frame by frame this is Su, uL, u, uLC. A loop's end is reported after that frame's update,
    // and OnBegin is not repeated for the second loop.
    EXPECT_EQ(log, "SuuLuuLC");
}

TEST_F(TweenManagerTest, KillAndComplete) {
    struct Case {
        const char* name;
        bool complete;
        int loops;
        float expected;  // 0..10 over 1 s, killed at 0.25 s
        int completions;
    };
    // Each case is at 2.5 when it is killed. Two Yoyo loops end back at the start, hence 0, while
    // an endless tween has no last loop and finishes the one under way at 10.
    const Case cases[] = {
        {"kill stops where it stands", false, 1, 2.5f, 0},
        {"kill-complete jumps to the end", true, 1, 10.0f, 1},
        {"kill-complete of a yoyo ends where its last loop ends", true, 2, 0.0f, 1},
        {"kill-complete of an endless tween ends its current loop", true, -1, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        Tween t = Move(value, 10.0f, 1.0f)
                      .WithEase(Ease::Linear)
                      .WithLoops(c.loops, LoopStyle::Yoyo)
                      .OnDone([&] { ++completions; });
        Run(1, 0.25f);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
        Run(4, 0.25f);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
        t.Kill(true);  // a dead handle does nothing
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenManagerTest, KillingFromInsideCallbacksIsSafe) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Declared first and captured by reference, because the callbacks use handles that are
    // assigned only once the whole chain has returned.
    Tween self, other, fresh;
    int updates = 0, completions = 0;
    // Kills itself in its first update, completes another tween from its callback and
    // creates new tweens (growing the pool) while the frame is being stepped.
    self = Move(a, 1.0f, 1.0f).OnEachFrame([&] {
        ++updates;
        self.Kill();
        other.Complete();
        for (int i = 0; i < 600; ++i) Move(c, 1.0f, 1.0f);
        fresh = Move(c, 5.0f, 0.1f).OnDone([&] { fresh.Kill(true); });
    });
    other = Move(b, 2.0f, 1.0f).OnDone([&] {
        ++completions;
        other.Kill(true);  // re-entrant: already completing
    });
    Run(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(b, 2.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    // The tween made in mid-frame lasts 0.1 s, so ten frames of 0.02 s see it end, and its OnDone
    // then kills the tween that is just finishing.
    Run(10);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenManagerTest, OldHandlesDoNotReachANewTweenInTheSameSlot) {
    float value = 0.0f, other = 0.0f;
    Tween old = Move(value, 1.0f, 0.1f);
    Run(10);
    EXPECT_FALSE(old.IsActive());
    Tween reused = Move(other, 1.0f, 1.0f);
    // The freed slot is used again, so the index alone cannot tell the two tweens apart. The old
    // handle must still count as ended and leave the new tween playing.
    EXPECT_EQ(reused.id().index, old.id().index);
    old.Kill(true);
    old.Pause();
    EXPECT_TRUE(reused.IsPlaying());
    Run(1);
    EXPECT_GT(other, 0.0f);
}

TEST_F(TweenManagerTest, HandlesOutliveTheirManager) {
    Tween kept;
    {
        // The inner scope destroys the manager while kept lives on; the calls after it must work
        // without a manager behind the handle.
        TweenManager scoped;
        float value = 0.0f;
        kept = scoped.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
}

TEST_F(TweenManagerTest, PauseHoldsTheTweenAndPlayResumesIt) {
    float value = 0.0f;
    Tween t = Move(value, 1.0f, 1.0f).WithEase(Ease::Linear);
    Run(1, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // The paused second does not count: progress stays at 0.25 and goes on from there once played
    // again.
    Run(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
    t.Play();
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenManagerTest, ElapsedPercentageWithAndWithoutLoops) {
    float value = 0.0f;
    // The delay counts neither as progress nor in Duration. After 1.75 s, 1.25 s have been played:
    // 1.25 / 4 of the whole, or 0.25 of the current loop when loops are left out.
    Tween t = Move(value, 1.0f, 1.0f).WithLoops(4).WithDelay(0.5f);
    Run(2, 0.25f);
    EXPECT_EQ(t.ElapsedPercentage(), 0.0f);
    Run(5, 0.25f);  // 1.75 s: 1.25 s played
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 1.25f / 4.0f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(false), 0.25f);
    EXPECT_FLOAT_EQ(t.Duration(), 4.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
}

TEST_F(TweenManagerTest, ADestroyedTargetEndsQuietlyNextFrame) {
    Box box;
    int completions = 0;
    Tween t = MoveBox(0, box, 10.0f, 1.0f).OnDone([&] { ++completions; });
    Run(5);
    int writes = box.writes;
    EXPECT_GT(writes, 0);
    g_boxes[0] = nullptr;  // destroyed: the handle reads as none
    Run(1);
    EXPECT_FALSE(t.IsActive());
    Run(100);
    // The box is still a live local here, so its counter can be read to show that no write came
    // after the slot was emptied.
    EXPECT_EQ(box.writes, writes);
    EXPECT_EQ(completions, 0);
    t.Kill(true);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, KillTargetKillsEveryTweenOfThatTargetOnly) {
    Box a, b;
    int completions = 0;
    MoveBox(0, a, 10.0f, 1.0f).OnDone([&] { ++completions; });
    MoveBox(0, a, 20.0f, 1.0f).WithDelay(0.5f).OnDone([&] { ++completions; });
    Tween other = MoveBox(1, b, 10.0f, 1.0f);
    Sequence seq = tweens.CreateSequence();
    seq.AppendInterval(0.1f).Append(MoveBox(0, a, 30.0f, 1.0f));
    Run(1);
    // Three tweens belong to a: one running, one still in its delay, and one inside the sequence
    // whose turn has not come.
    EXPECT_EQ(tweens.KillTarget(&a), 3);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(seq.IsActive());
    float frozen = a.x;
    Run(100);
    EXPECT_EQ(a.x, frozen);
    EXPECT_EQ(b.x, 10.0f);
    // The sequence outlives the tween killed inside it and still comes to its own end within the 2
    // s run.
    EXPECT_FALSE(seq.IsActive());

    MoveBox(0, a, 5.0f, 1.0f).OnDone([&] { ++completions; });
    EXPECT_EQ(tweens.KillTarget(&a, true), 1);
    EXPECT_EQ(a.x, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesScaledTweensOnly) {
    float scaled = 0.0f, unscaled = 0.0f;
    Move(scaled, 1.0f, 1.0f).WithEase(Ease::Linear);
    Move(unscaled, 1.0f, 1.0f).WithEase(Ease::Linear).UseRealTime(true);
    for (int i = 0; i < 25; ++i) tweens.Advance(0.0f, 0.02f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    for (int i = 0; i < 25; ++i) tweens.Advance(0.0f, 0.02f);
    EXPECT_EQ(unscaled, 1.0f);
    // The frozen frames cost the scaled tween nothing; its first 0.5 s of scaled time takes it
    // exactly halfway.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenManagerTest, AnEndedTweenLetsGoOfItsCaptures) {
    auto state = std::make_shared<float>(0.0f);
    Tween t = tweens.To([state] { return *state; }, [state](float v) { *state = v; }, 1.0f, 0.1f)
                  .OnDone([state] {});
    // One owner is the local and three are the getter, the setter and the OnDone lambda. An extra
    // stored copy of a lambda would raise the count.
    EXPECT_EQ(state.use_count(), 4);
    Run(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(*state, 1.0f);
    // Only the local owner is left although the handle t still exists, so the captures are freed
    // when the tween ends, not when its handle goes.
    EXPECT_EQ(state.use_count(), 1);
}

TEST_F(TweenManagerTest, VectorValuesTweenEveryComponent) {
    glm::vec3 p(1.0f, 2.0f, 3.0f);
    tweens.To([&p] { return p; }, [&p](glm::vec3 v) { p = v; }, glm::vec3(3.0f, 2.0f, -1.0f), 1.0f)
        .WithEase(Ease::Linear);
    Run(2, 0.25f);
    // Halfway, 1 to 3 gives 2, 2 to 2 stays put, and 3 to -1 gives 1.
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, 1.0f);
    Run(2, 0.25f);
    EXPECT_EQ(p, glm::vec3(3.0f, 2.0f, -1.0f));
}
