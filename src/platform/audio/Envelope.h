#pragma once
// The loudness of a note over time: it rises over `attack` seconds, falls
// over `decay` to `sustain` (0..1), holds until the note is released and
// then fades out over `release` seconds.
namespace engine {

struct Envelope {
    float attack = 0.005f;   // s
    float decay = 0.1f;      // s
    float sustain = 0.0f;    // 0..1
    float release = 0.05f;   // s

    // The level at `t` seconds into a note held for `held` seconds.
    float At(float t, float held) const;
    // Seconds until the note is silent.
    float Length(float held) const { return held + release; }
};

}  // namespace engine
