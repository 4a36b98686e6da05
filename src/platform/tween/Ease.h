#pragma once
// Easing curves: pure functions of the normalised time t in [0, 1] that return 0 at
// t = 0 and exactly 1 at t = 1 (OutBack and OutElastic overshoot in between).
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InCirc,
    OutCirc,
    OutBack,
    OutElastic,
    OutBounce,
    Flash,
};

// The easing of a tween that sets none.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Passed as overshoot or period, lets the curve use its own default.
inline constexpr float EASE_DEFAULT_PARAM = NAN;
inline constexpr float BACK_OVERSHOOT = 1.70158f;
inline constexpr float ELASTIC_PERIOD = 0.3f;

// overshoot: OutBack's overshoot (1.70158), OutElastic's amplitude (1, values below 1
// read as 1), Flash's number of flashes (1, rounded down). period: OutElastic's period
// in units of t (0.3); Flash's growth of the peaks before the last, 0 (all full) to 1
// (the first peak starts near 0). Other curves ignore both.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t, float overshoot = EASE_DEFAULT_PARAM,
                       float period = EASE_DEFAULT_PARAM) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI * 0.5f);
    case Ease::OutSine: return std::sin(t * PI * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(PI * t));
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: {
        if (t < 0.5f) return 2.0f * t * t;
        float u = 2.0f - 2.0f * t;
        return 1.0f - 0.5f * u * u;
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::OutBack: {
        float s = std::isnan(overshoot) ? BACK_OVERSHOOT : overshoot;
        float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::OutElastic: {
        float a = std::isnan(overshoot) || overshoot < 1.0f ? 1.0f : overshoot;
        float p = std::isnan(period) || period <= 0.0f ? ELASTIC_PERIOD : period;
        float s = p / (2.0f * PI) * std::asin(1.0f / a);
        return a * std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * PI / p) + 1.0f;
    }
    case Ease::OutBounce: {
        constexpr float N = 7.5625f, D = 2.75f;
        if (t < 1.0f / D) return N * t * t;
        if (t < 2.0f / D) { t -= 1.5f / D; return N * t * t + 0.75f; }
        if (t < 2.5f / D) { t -= 2.25f / D; return N * t * t + 0.9375f; }
        t -= 2.625f / D;
        return N * t * t + 0.984375f;
    }
    case Ease::Flash: {
        // Triangle wave over 2n - 1 strokes: up to a peak, down to 0, ..., up to 1.
        int flashes = std::isnan(overshoot) || overshoot < 1.0f ? 1 : static_cast<int>(overshoot);
        float growth = std::isnan(period) ? 0.0f : std::fmin(std::fmax(period, 0.0f), 1.0f);
        int strokes = 2 * flashes - 1;
        float s = t * static_cast<float>(strokes);
        int stroke = static_cast<int>(s);
        if (stroke >= strokes) stroke = strokes - 1;
        float local = s - static_cast<float>(stroke);
        int peak = stroke / 2;
        float height = 1.0f - growth * (1.0f - static_cast<float>(peak + 1) / static_cast<float>(flashes));
        return (stroke % 2 == 0 ? local : 1.0f - local) * height;
    }
    }
    return t;
}

}  // namespace engine
