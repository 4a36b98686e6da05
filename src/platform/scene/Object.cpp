#include "platform/scene/Object.h"

namespace {
int nextInstanceId = 1;
}

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 is never handed out so that a zeroed Ref reads as none.
    static std::vector<Slot> slots(1, Slot{nullptr, 0});
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeSlots() {
    static std::vector<uint32_t> freeSlots;
    return freeSlots;
}

Object::Object() : _instanceId(nextInstanceId++) {
    auto& slots = HandleTable::Slots();
    auto& freeSlots = HandleTable::FreeSlots();
    if (freeSlots.empty()) {
        _handleIndex = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    } else {
        _handleIndex = freeSlots.back();
        freeSlots.pop_back();
    }
    HandleTable::Slot& slot = slots[_handleIndex];
    slot.object = this;
    _handleGeneration = slot.generation;
}

Object::~Object() { Invalidate(); }

bool Object::IsAlive() const {
    return HandleTable::Slots()[_handleIndex].generation == _handleGeneration;
}

void Object::Invalidate() {
    HandleTable::Slot& slot = HandleTable::Slots()[_handleIndex];
    if (slot.generation != _handleGeneration) return;
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; skip it on wrap-around.
    if (++slot.generation == 0) slot.generation = 1;
    HandleTable::FreeSlots().push_back(_handleIndex);
}
