#pragma once
// Base of everything a Ref<T> can point at. Each live object owns one slot of
// the handle table; destroying it bumps the slot's generation so every handle
// to it reads as none at once, long before its memory is freed.
#include "platform/scene/HandleTable.h"

#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    // False from the moment the object was marked for destruction.
    bool IsAlive() const;

    uint32_t HandleIndex() const { return _handleIndex; }
    uint32_t HandleGeneration() const { return _handleGeneration; }

protected:
    // Invalidates every handle to this object; the object itself stays valid
    // until its owner deletes it.
    void Invalidate();

private:
    uint32_t _handleIndex;
    uint32_t _handleGeneration;
    int _instanceId;
};

}  // namespace engine
