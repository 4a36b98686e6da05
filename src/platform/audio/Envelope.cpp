/*
 * Works out a note's level piece by piece: attack, decay and sustain while it is held, then a
 * straight fade from whatever level it had at release.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace engine {

namespace {
float HeldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    const float intoDecay = t - e.attack;
    if (intoDecay < e.decay) return 1.0f - (1.0f - e.sustain) * (intoDecay / e.decay);
    return e.sustain;
}
}  // namespace

float Envelope::At(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    if (t < held) return HeldLevel(*this, t);
    const float intoRelease = t - held;
    if (intoRelease >= release) return 0.0f;
    // A note let go 0.0025 s into a 0.005 s attack fades from 0.5, not from the sustain level.
    return HeldLevel(*this, held) * (1.0f - intoRelease / std::max(release, 1e-6f));
}

}  // namespace engine
