/*
 * Runs tweens on transforms, a component value and a physics body through the scene's frame loop
 * and checks the values they leave behind. Each test starts its tweens, steps time with
 * Frames(count, seconds) and then reads the target, so the expected numbers follow from count
 * times step. Several tests stop just before or part of the way to the end, to tell a running
 * tween from one that jumped. Others destroy the target, kill its tweens or freeze the clock
 * midway.
 */
#include "platform/tween/Tweens.h"

#include "platform/loop/Time.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class TweensTest : public SceneFixture {
protected:
    Transform& Make(glm::vec3 position = glm::vec3(0.0f)) {
        Transform& t = scene.CreateObject("target").transform();
        t.SetPosition(position);
        return t;
    }
    static float AngleBetween(glm::quat a, glm::quat b) {
        // The dot product of two unit quaternions is the cosine of half the angle. The absolute
        // value is needed because q and -q are the same rotation, and the min keeps rounding above
        // 1 from turning acos into NaN. The result lies between 0 and 180 degrees.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }
};

}  // namespace

TEST_F(TweensTest, TransformTweensReachTheirEndsInTheLoop) {
    Transform& parent = Make(glm::vec3(10, 0, 0));
    Transform& moved = Make();
    Transform& local = Make();
    local.SetParent(&parent, false);
    Transform& scaled = Make();
    Tweens::Move(moved, glm::vec3(1, 2, 3), 0.5f);
    Tweens::MoveLocal(local, glm::vec3(0, 5, 0), 0.5f);
    // OutBack overshoots before it settles, so the exact comparison below also shows that the end
    // value is reached without a remainder.
    Tweens::Scale(scaled, 2.0f, 0.5f).WithEase(Ease::OutBack);
    // 24 frames make 0.48 s, just short of the 0.5 s duration; the single frame after them
    // completes it.
    Frames(24, 0.02f);
    EXPECT_NE(moved.position(), glm::vec3(1, 2, 3));
    Frames(1, 0.02f);
    EXPECT_EQ(moved.position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(local.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_NEAR(glm::distance(local.position(), glm::vec3(10, 5, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(scaled.localScale(), glm::vec3(2.0f));
}

TEST_F(TweensTest, RotationsTakeTheShortestWayUnlessAskedToGoBeyond360) {
    Transform& fast = Make();
    Transform& beyond = Make();
    fast.SetLocalEulerAngles(glm::vec3(0, 0, 350));
    Tweens::RotateLocal(fast, glm::vec3(0, 0, 10), 1.0f).WithEase(Ease::Linear);
    // 720 degrees in one second is 360 after 25 frames. A shortest-way rotation would not move at
    // all, as 720 is the same orientation as 0.
    Tweens::Rotate(beyond, glm::vec3(0, 0, 720), 1.0f, RotationStyle::FastBeyond360).WithEase(Ease::Linear);
    Frames(25, 0.02f);
    // Half way the short way round from 350 is 0, not 180.
    EXPECT_LT(AngleBetween(fast.localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    EXPECT_NEAR(AngleBetween(beyond.rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.01f);  // 360 degrees
    Frames(13, 0.02f);  // 0.76 s: 547.2 degrees, i.e. 187.2
    // AngleBetween cannot report more than 180, so 187.2 degrees reads as 360 - 187.2 = 172.8.
    EXPECT_NEAR(AngleBetween(beyond.rotation(), glm::quat(1, 0, 0, 0)), 360.0f - 187.2f, 0.05f);
    Frames(12, 0.02f);
    EXPECT_LT(AngleBetween(fast.localRotation(), EulerToQuat(glm::vec3(0, 0, 10))), 0.01f);
}

TEST_F(TweensTest, DestroyingTheTargetEndsItsTweensQuietly) {
    SceneObject& object = scene.CreateObject("doomed");
    int completions = 0;
    Tween t = Tweens::Move(object.transform(), glm::vec3(5, 0, 0), 1.0f).OnDone([&] { ++completions; });
    Sequence seq = Tweens::CreateSequence();
    bool after = false;
    // The target dies after about 0.1 s, well inside this 0.5 s element, so the callback can run
    // only if the sequence gets past it.
    seq.Append(Tweens::Scale(object.transform(), 3.0f, 0.5f)).AppendCallback([&] { after = true; });
    Frames(5, 0.02f);
    scene.Destroy(object);
    Frames(1, 0.02f);  // the object's memory goes at the end of this frame
    EXPECT_FALSE(t.IsActive());
    // One more second outlasts both durations, so a completion that was merely late would show up
    // here.
    Frames(50, 0.02f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(after);  // the sequence carries on without the dead element
    // Even a late Kill(true) on the ended tween must not fire OnDone.
    t.Kill(true);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, TimeScaleZeroFreezesScaledTweensAndNotUnscaledOnes) {
    Transform& scaled = Make();
    Transform& unscaled = Make();
    Tweens::Move(scaled, glm::vec3(1, 0, 0), 1.0f);
    Tweens::Move(unscaled, glm::vec3(1, 0, 0), 1.0f).UseRealTime(true);
    Time::SetScale(0.0f);
    Frames(50, 0.02f);
    EXPECT_EQ(scaled.position(), glm::vec3(0.0f));
    EXPECT_EQ(unscaled.position(), glm::vec3(1, 0, 0));
    // With the scale back at 1 the frozen tween still needs its whole second, because the 50
    // frames before added nothing to it.
    Time::SetScale(1.0f);
    Frames(50, 0.02f);
    EXPECT_EQ(scaled.position(), glm::vec3(1, 0, 0));
}

TEST_F(TweensTest, KillByTargetStopsOnlyThatTransformsTweens) {
    Transform& hand = Make();
    Transform& other = Make();
    Tweens::MoveLocal(hand, glm::vec3(0, 10, 0), 1.0f);
    Tweens::RotateLocal(hand, glm::vec3(0, 0, 10), 1.0f);
    Tweens::MoveLocal(other, glm::vec3(0, 10, 0), 1.0f);
    Frames(10, 0.02f);
    // The count covers the move and the rotation on hand, but not the move on other.
    EXPECT_EQ(Tweens::Kill(hand), 2);
    glm::vec3 stood = hand.localPosition();
    Frames(50, 0.02f);
    EXPECT_EQ(hand.localPosition(), stood);
    EXPECT_EQ(other.localPosition(), glm::vec3(0, 10, 0));
}

TEST_F(TweensTest, PathTweenStartsWhereTheTargetStandsAndTurnsAlongIt) {
    Transform& hand = Make();
    hand.SetLocalPosition(glm::vec3(0, 0, 0));
    // The target's own position is the implied first point, giving two legs of 10 and a length of
    // 20.
    const std::vector<glm::vec3> points = {{10, 0, 0}, {10, 10, 0}};
    PathOptions options;
    options.orientation = PathOrientation::TopDown2D;
    Tweens::PathLocal(hand, points, 1.0f, options).WithEase(Ease::Linear);
    // 0.26 of 20 units is 5.2. TopDown2D turns the local +y axis to the direction of travel, which
    // the rotation check below reads.
    Frames(13, 0.02f);  // 0.26 s: along +x
    EXPECT_NEAR(hand.localPosition().x, 5.2f, 1e-3f);
    EXPECT_NEAR(glm::distance(hand.localRotation() * glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    // 0.76 of 20 units is 15.2: the whole first leg and 5.2 up the second.
    Frames(25, 0.02f);  // 0.76 s: going up +y
    EXPECT_NEAR(glm::distance(hand.localPosition(), glm::vec3(10, 5.2f, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hand.localRotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    Frames(12, 0.02f);
    EXPECT_EQ(hand.localPosition(), glm::vec3(10, 10, 0));

    Transform& runner = Make();
    options.orientation = PathOrientation::LookAhead;
    // One point is enough, since the path runs from the runner's place at the origin to it, along
    // +z.
    Tweens::Path(runner, std::vector<glm::vec3>{{0, 0, 10}}, 1.0f, options);
    Frames(10, 0.02f);
    EXPECT_NEAR(glm::distance(runner.forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(TweensTest, RotationShakeIsBoundedRepeatableAndReturnsToRest) {
    auto run = [this](std::vector<float>& angles) {
        // Both runs start from the same seed and a fresh transform and take the same time steps,
        // which is what lets the recorded angles be compared for exact equality.
        Random::InitState(7);
        Transform& star = Make();
        star.SetLocalEulerAngles(glm::vec3(0, 0, 5));
        glm::quat rest = star.localRotation();
        Tweens::ShakeRotation(star, 1.0f, glm::vec3(0, 0, 40), 10, 90.0f).WithEase(Ease::InCirc);
        for (int i = 0; i < 50; ++i) {
            Frames(1, 0.02f);
            angles.push_back(AngleBetween(star.localRotation(), rest));
        }
        EXPECT_LT(AngleBetween(star.localRotation(), rest), 1e-3f);
    };
    std::vector<float> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
    float largest = *std::max_element(first.begin(), first.end());
    // The lower bound keeps a shake that does nothing from passing, as its angles would all be 0.
    EXPECT_GT(largest, 5.0f);
    EXPECT_LE(largest, 40.0f + 1e-3f);
}

TEST_F(TweensTest, ComponentValuesEndWithTheirComponent) {
    SceneObject& object = scene.CreateObject("counter");
    Transform& transform = object.transform();
    // The getter supplies the start value and the setter receives each new one; passing the
    // transform ties the tween to that component's life.
    Tween t = Tweens::Number(
        transform, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) { x.SetLocalScale(glm::vec3(v)); }, 4.0f, 1.0f);
    Frames(25, 0.02f);
    EXPECT_GT(transform.localScale().x, 1.0f);
    scene.Destroy(object);
    Frames(1, 0.02f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, BodyAngleRunsUnwrappedPastWholeTurnsToItsEnd) {
    SceneObject& wheel = scene.CreateObject("wheel");
    PhysicsBody2D& body = wheel.Add<PhysicsBody2D>();
    body.SetRotation(-90.0f);
    // The travel is 1530 + 90 = 1620 degrees, so half of it ends at -90 + 810 = 720.
    Tweens::Rotate(body, 1530.0f, 1.0f).WithEase(Ease::Linear);
    Frames(25, 0.02f);
    EXPECT_NEAR(body.rotation(), 720.0f, 1e-2f) << "half way from -90 to 1530, not a short way round";
    Frames(25, 0.02f);
    EXPECT_FLOAT_EQ(body.rotation(), 1530.0f);
    // The body keeps the unwrapped 1530, while the transform's Euler angle is what remains after
    // four whole turns: 1530 - 1440 = 90.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 90.0f, 1e-3f);
}
