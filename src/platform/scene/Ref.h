#pragma once
// A checked handle to a SceneObject or Component: reads as none once the
// target is destroyed. Trivially copyable; never owns.
#include "platform/scene/Object.h"

#include <concepts>
#include <cstdint>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->IsAlive()) {
            _index = target->HandleIndex();
            _generation = target->HandleGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(HandleTable::Resolve(_index, _generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they name the same slot generation: a handle
    // to a destroyed object still equals its copies, but not a fresh none.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a._index == b._index && a._generation == b._generation;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
