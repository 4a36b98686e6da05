#include "platform/scene/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

// Both tables are never destroyed: objects held by other statics (the prefab
// templates) die at exit after them, and still give their slots back.
std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 is never handed out so that a zeroed Ref reads as none.
    static auto* slots = new std::vector<Slot>(1, Slot{nullptr, 0});
    return *slots;
}

std::vector<uint32_t>& HandleTable::FreeSlots() {
    static auto* freeSlots = new std::vector<uint32_t>();
    return *freeSlots;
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

}  // namespace engine
