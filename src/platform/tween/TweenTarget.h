#pragma once
// What a tween animates, held by a checked handle: every frame the tween asks the
// resolver for the object and ends quietly once it answers nullptr, so a tween never
// touches a destroyed object. `key` identifies the target for killing by target.
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

struct TweenTarget {
    using Resolver = void* (*)(const TweenTarget&);

    std::uint64_t handle = 0;    // the bytes of the checked handle
    Resolver resolve = nullptr;  // null: no target object, the tween is always live
    const void* key = nullptr;

    // Any trivially copyable handle of at most 8 bytes whose Get() returns the object
    // or nullptr once it is gone (Ref<T> is one).
    template <class Handle>
        requires std::is_trivially_copyable_v<Handle> && (sizeof(Handle) <= sizeof(std::uint64_t)) &&
                 requires(const Handle& h) { { h.Get() } -> std::convertible_to<const void*>; }
    static TweenTarget Of(const Handle& checked, const void* key) {
        TweenTarget target;
        std::memcpy(&target.handle, &checked, sizeof(Handle));
        target.resolve = [](const TweenTarget& self) -> void* {
            Handle h;
            std::memcpy(&h, &self.handle, sizeof(Handle));
            return const_cast<void*>(static_cast<const void*>(h.Get()));
        };
        target.key = key;
        return target;
    }

    // The live object, nullptr once it is destroyed; no resolver means "no object".
    void* Resolve() const { return resolve ? resolve(*this) : nullptr; }
    bool IsDead() const { return resolve && !resolve(*this); }
};

}  // namespace engine
