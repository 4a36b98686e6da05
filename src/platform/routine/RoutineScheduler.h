#pragma once
// Runs the scene's delayed routines: each resumes in the frame's routine stage
// once its wait is over, and is dropped when its owner dies or is deactivated.
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // The routine stage of the frame.
    void Tick();
    // After rendering: resumes routines waiting for the end of the frame.
    void EndOfFrame();
    size_t RunningCount() const;

private:
    struct Running {
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    bool IsDue(const Routine::Wait& wait, bool endOfFrame) const;
    void Resume(size_t index);
    void Sweep();

    std::vector<Running> _running;
    int _resumeDepth = 0;
};

}  // namespace engine
