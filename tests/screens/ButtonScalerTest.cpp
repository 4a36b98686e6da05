/*
 * Steps a button's scale pulse in frames of 0.01 s and checks its range, its timing and a restart
 * in the middle.
 */
#include "screens/ButtonScaler.h"

#include "platform/scene/Transform.h"
#include "support/GameFixture.h"

#include <algorithm>

using namespace engine;
using namespace splashrun;

namespace {

using ButtonScalerTest = GameFixture;

TEST_F(ButtonScalerTest, PulsesBetweenItsScaleAndMaxScaleOnceASecondAndARestartDoesNotPileUp) {
    SceneObject& button = scene.CreateObject("Shop Button");
    ButtonScaler& scaler = button.Add<ButtonScaler>();
    scaler.MaxScale = glm::vec3(1.1f);
    // Time for one direction: 0.5 s out and 0.5 s back make the full second.
    scaler.time = 0.5f;
    scaler.StartScaling();
    // Both start outside the pulse's range, so the first frame replaces them.
    float low = 2.0f, high = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1, 0.01f);
        const float x = button.transform().localScale().x;
        low = std::min(low, x);
        high = std::max(high, x);
        if (frame == 49) { EXPECT_NEAR(x, 1.1f, 1e-3f) << "far end after 0.5 s"; }
        if (frame == 99) { EXPECT_NEAR(x, 1.0f, 1e-3f) << "back after 1 s"; }
    }
    EXPECT_GE(low, 1.0f - 1e-4f);
    EXPECT_LE(high, 1.1f + 1e-4f);

    // Shown again mid-pulse: the pulse starts over from the rest scale, not from 1.05.
    Frames(25, 0.01f);
    // After 145 frames the second pulse is 0.45 s along and well above rest. A restart that took
    // this scale as its base would climb past 1.1.
    scaler.StartScaling();
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4f);
    high = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1, 0.01f);
        high = std::max(high, button.transform().localScale().x);
    }
    EXPECT_NEAR(high, 1.1f, 1e-3f) << "one pulse, as tall as ever";
}

}  // namespace
