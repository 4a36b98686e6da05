#pragma once
// The slots behind Ref<T>: each live Object owns one; destroying it bumps the
// slot's generation so every handle to it reads as none at once. The current
// Engine holds the table. Main thread only, like the rest of the scene.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

class HandleTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static Object* Resolve(uint32_t index, uint32_t generation) {
        const Slot& slot = _installed->_slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

private:
    friend class Engine;
    friend class Object;

    // The engine's table, read by Resolve; set by the current Engine.
    static void Install(HandleTable& table) { _installed = &table; }
    static HandleTable& Installed() { return *_installed; }

    uint32_t Take(Object* object);
    void Free(uint32_t index);

    // Slot 0 is never handed out so that a zeroed Ref reads as none.
    std::vector<Slot> _slots{Slot{nullptr, 0}};
    std::vector<uint32_t> _free;

    static inline HandleTable* _installed = nullptr;
};

}  // namespace engine
