#pragma once
// What a tween animates, held by a checked handle: every frame the tween asks the
// resolver for the object and ends quietly once it answers nullptr, so a tween never
// touches a destroyed object. `key` identifies the target for killing by target.
#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace engine {

struct TweenTarget {
    using Resolver = void* (*)(const TweenTarget&);
    static constexpr std::size_t HANDLE_BYTES = 8;

    std::array<std::byte, HANDLE_BYTES> handle{};  // the bytes of the checked handle
    Resolver resolve = nullptr;  // null: no target object, the tween is always live
    const void* key = nullptr;

    // Any trivially copyable handle of at most 8 bytes whose Get() returns the object
    // or nullptr once it is gone (Ref<T> is one). Its bytes travel by bit_cast, which
    // copies the value without pretending raw memory is a Handle.
    template <class Handle>
        requires std::is_trivially_copyable_v<Handle> && (sizeof(Handle) <= HANDLE_BYTES) &&
                 requires(const Handle& h) { { h.Get() } -> std::convertible_to<const void*>; }
    static TweenTarget Of(const Handle& checked, const void* key) {
        using Bytes = std::array<std::byte, sizeof(Handle)>;
        TweenTarget target;
        const Bytes bytes = std::bit_cast<Bytes>(checked);
        std::copy(bytes.begin(), bytes.end(), target.handle.begin());
        target.resolve = [](const TweenTarget& self) -> void* {
            Bytes stored;
            std::copy_n(self.handle.begin(), sizeof(Handle), stored.begin());
            const Handle h = std::bit_cast<Handle>(stored);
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
