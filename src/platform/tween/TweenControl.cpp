/*
 * Carries out handle operations by looking the record up afresh on each call: Owner turns the id
 * into a manager, then Find checks slot and generation. Nothing is cached, so a stale handle falls
 * through to a neutral result. Setters write straight into the pooled record, while killing and
 * From are passed on to the manager and its player.
 */
#include "platform/tween/TweenControl.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <limits>

namespace engine {

bool TweenControl::IsActive() const {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    // A completed tween of its own counts as ended, but a completed child of a sequence still
    // counts as active.
    return r && !r->killed && !(r->completed && r->parent == TWEEN_NONE);
}

bool TweenControl::IsPlaying() const {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    // IsActive repeats the lookup and is true only when a record exists, so r is not null when
    // paused is read.
    return IsActive() && !r->paused;
}

void TweenControl::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Owner(_id)) m->Kill(_id, complete);
}

void TweenControl::Pause() {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) r->paused = true;
}

void TweenControl::Play() {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) r->paused = false;
}

float TweenControl::ElapsedPercentage(bool includeLoops) const {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    if (!r || !r->started) return 0.0f;
    if (r->completed) return 1.0f;
    // Position includes the delay, so it is taken off first and the result stays 0 while the delay
    // runs.
    double play = std::max(0.0, r->position - r->delay);
    if (r->duration <= 0.0f) return 1.0f;
    // With duration 2, 4 loops, delay 1 and position 4, play is 3 and the result 3 / 8 = 0.375.
    // Endless loops have no total and fall through to the current loop.
    if (includeLoops && r->loops >= 0)
        return static_cast<float>(std::min(1.0, play / (static_cast<double>(r->duration) * std::max(1, r->loops))));
    // In the same example loopIndex 1 leaves 3 - 2 = 1 second, so the current loop stands at 0.5.
    double inLoop = play - static_cast<double>(r->duration) * r->loopIndex;
    return static_cast<float>(std::clamp(inLoop / r->duration, 0.0, 1.0));
}

float TweenControl::Duration(bool includeLoops) const {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    if (!r) return 0.0f;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(std::max(1, r->loops));
}

void TweenControl::ChangeEase(Ease ease, float overshoot, float period) {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) {
        r->ease = ease;
        r->overshoot = overshoot;
        r->period = period;
    }
}

void TweenControl::ChangeDelay(float seconds) {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) {
        r->delay = std::max(0.0f, seconds);
        r->fastUntil = -1.0;
    }
}

void TweenControl::ChangeLoops(int loops, LoopStyle type) {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) {
        // Negative counts are stored as -1, the endless mark, and 0 becomes a single run.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
        r->fastUntil = -1.0;
    }
}

void TweenControl::ChangeRelative(bool relative) {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) r->relative = relative;
}

void TweenControl::ChangeUnscaled(bool unscaled) {
    TweenManager* m = TweenManager::Owner(_id);
    if (TweenRecord* r = m ? m->Find(_id) : nullptr) r->unscaled = unscaled;
}

void TweenControl::MakeFrom() {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    if (!r || r->killed) return;
    // ApplyFrom is reached once at most and only before the start; paths, shakes and sequences are
    // turned away here.
    if (r->started || r->fromApplied || (r->mode != TweenMode::Components && r->mode != TweenMode::Rotation)) {
        Log::Error("From() takes a value or rotation tween that has not started");
        return;
    }
    m->_player.ApplyFrom(_id.index);
}

void TweenControl::SetCallback(Event event, TweenCallback&& callback) {
    TweenManager* m = TweenManager::Owner(_id);
    TweenRecord* r = m ? m->Find(_id) : nullptr;
    if (!r) return;
    TweenExtras& x = m->_pool.Cold(_id.index);
    switch (event) {
    case Event::Start: x.onStart = std::move(callback); break;
    case Event::Update:
        x.onUpdate = std::move(callback);
        // The flag in the hot record mirrors whether the cold one holds an update callback, so
        // both must change together; an empty callback clears it.
        r->hasOnUpdate = static_cast<bool>(x.onUpdate);
        break;
    case Event::StepComplete: x.onStepComplete = std::move(callback); break;
    case Event::Complete: x.onComplete = std::move(callback); break;
    }
}

}  // namespace engine
