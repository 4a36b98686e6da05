#include "platform/scene/Object.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

uint32_t HandleTable::Take(Object* object) {
    uint32_t index;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    } else {
        index = _free.back();
        _free.pop_back();
    }
    _slots[index].object = object;
    return index;
}

void HandleTable::Free(uint32_t index) {
    Slot& slot = _slots[index];
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; skip it on wrap-around.
    if (++slot.generation == 0) slot.generation = 1;
    _free.push_back(index);
}

Object::Object() : _instanceId(nextInstanceId++) {
    Engine::Current();  // the first object of the process makes its engine, and with it the table
    HandleTable& table = HandleTable::Installed();
    _handleIndex = table.Take(this);
    _handleGeneration = table._slots[_handleIndex].generation;
}

Object::~Object() { Invalidate(); }

bool Object::IsAlive() const { return HandleTable::Installed()._slots[_handleIndex].generation == _handleGeneration; }

void Object::Invalidate() {
    HandleTable& table = HandleTable::Installed();
    if (table._slots[_handleIndex].generation == _handleGeneration) table.Free(_handleIndex);
}

}  // namespace engine
