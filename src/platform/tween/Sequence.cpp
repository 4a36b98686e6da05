/*
 * Passes each building step to the manager found from the sequence's id and returns the same
 * handle for chaining, doing nothing when no manager owns it.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Append(const TweenControl& tween) {
    // The negative start asks for the end of the timeline.
    if (TweenManager* m = TweenManager::Owner(_id)) m->AddToSequence(_id, tween.id(), -1.0, false);
    return *this;
}

Sequence& Sequence::Join(const TweenControl& tween) {
    if (TweenManager* m = TweenManager::Owner(_id)) m->AddToSequence(_id, tween.id(), 0.0, true);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenControl& tween) {
    // Clamped because a negative start would append: -2 becomes 0.
    if (TweenManager* m = TweenManager::Owner(_id)) m->AddToSequence(_id, tween.id(), std::max(0.0f, seconds), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* m = TweenManager::Owner(_id)) m->AddInterval(_id, seconds);
    return *this;
}

void Sequence::AddCallback(double seconds, TweenCallback&& callback) {
    if (TweenManager* m = TweenManager::Owner(_id)) m->AddCallback(_id, seconds, std::move(callback));
}

}  // namespace engine
