/*
 * Hands out slot indices, taking the most recently freed slot first and adding a block when none
 * is free. Hot and cold records are allocated together, so one index is valid for both. Release
 * drops the callbacks and the target at once, while Acquire resets the remaining state.
 */
#include "platform/tween/TweenPool.h"

#include <cassert>

namespace engine {

std::uint32_t TweenPool::Acquire() {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        if (_count % BLOCK == 0) {
            _hot.push_back(std::make_unique<TweenRecord[]>(BLOCK));
            _cold.push_back(std::make_unique<TweenExtras[]>(BLOCK));
            // Room for every slot means that the push in Release never has to allocate.
            _free.reserve(_hot.size() * BLOCK);
        }
        index = _count++;
    }
    TweenRecord& record = Hot(index);
    // The generation must survive the reset; back at 0, it could match an old handle.
    std::uint32_t generation = record.generation;
    record = TweenRecord{};
    record.generation = generation;
    record.inUse = true;
    TweenExtras& extras = Cold(index);
    // Clearing keeps the capacity, so a reused slot can often be filled without allocating.
    extras.entries.clear();
    extras.length = 0.0;
    extras.lastStart = 0.0;
    extras.timelineTime = -1.0;
    extras.timelineLoop = 0;
    extras.points.clear();
    extras.pathOptions = PathOptions{};
    return index;
}

void TweenPool::Release(std::uint32_t index) {
    TweenRecord& record = Hot(index);
    assert(record.inUse && "releasing a free tween slot");
    record.inUse = false;
    ++record.generation;
    record.setter.Reset();
    record.target = TweenTarget{};
    // Captured state goes now, not when the slot is next used.
    TweenExtras& extras = Cold(index);
    extras.getter.Reset();
    extras.onStart.Reset();
    extras.onUpdate.Reset();
    extras.onStepComplete.Reset();
    extras.onComplete.Reset();
    for (SequenceEntry& entry : extras.entries) entry.callback.Reset();
    _free.push_back(index);
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= _count) return nullptr;
    TweenRecord& record = Hot(index);
    return record.inUse && record.generation == generation ? &record : nullptr;
}

}  // namespace engine
