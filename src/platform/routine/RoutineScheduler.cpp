#include "platform/routine/RoutineScheduler.h"

#include "platform/loop/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Running& r : _running) {
        if (r.handle) r.handle.destroy();
    }
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    if (!owner.sceneObject().IsActiveInTree()) {
        handle.destroy();
        return;
    }
    _running.push_back({Ref<Component>(&owner), handle, false});
    Resume(_running.size() - 1);
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Running& r : _running) {
        if (r.owner.Get() == &owner) r.stopRequested = true;
    }
    Sweep();
}

// Frame times are sums of float steps (0.02f is not exact): a wait that ends
// within this of the clock counts as over, so 50 steps of 0.02 s make 1 s.
constexpr double TIME_EPSILON = 1e-5;

bool RoutineScheduler::IsDue(const Routine::Wait& wait, bool endOfFrame) const {
    switch (wait.kind) {
        case Routine::WaitKind::EndOfFrame: return endOfFrame;
        case Routine::WaitKind::NextFrame: return !endOfFrame && Time::FrameCount() > wait.frame;
        case Routine::WaitKind::ScaledUntil: return !endOfFrame && Time::SecondsExact() + TIME_EPSILON >= wait.until;
        case Routine::WaitKind::RealtimeUntil: return !endOfFrame && Time::RealSecondsExact() + TIME_EPSILON >= wait.until;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass already ran to their first wait.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = _running[i];
        if (r.stopRequested || !r.handle) continue;
        Component* owner = r.owner.Get();
        if (!owner || !owner->sceneObject().IsActiveInTree()) {
            r.stopRequested = true;
            continue;
        }
        if (IsDue(r.handle.promise().wait, false)) Resume(i);
    }
    Sweep();
}

void RoutineScheduler::EndOfFrame() {
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Running& r = _running[i];
        if (r.stopRequested || !r.handle || !r.owner) continue;
        if (IsDue(r.handle.promise().wait, true)) Resume(i);
    }
    Sweep();
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle handle = _running[index].handle;
    ++_resumeDepth;
    handle.resume();
    --_resumeDepth;
    // The vector may have grown while the routine ran; index it afresh.
    if (handle.done()) _running[index].stopRequested = true;
}

void RoutineScheduler::Sweep() {
    // A routine may stop itself (or its owner's others) while it runs: its
    // frame is only destroyed once no routine is executing.
    if (_resumeDepth > 0) return;
    bool any = false;
    for (Running& r : _running) {
        if (!r.stopRequested) continue;
        if (r.handle) r.handle.destroy();
        r.handle = {};
        any = true;
    }
    if (any) {
        _running.erase(std::remove_if(_running.begin(), _running.end(), [](const Running& r) { return r.stopRequested; }),
                       _running.end());
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_running.begin(), _running.end(),
                                             [](const Running& r) { return !r.stopRequested; }));
}

}  // namespace engine
