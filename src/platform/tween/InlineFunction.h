#pragma once
// A callable kept inside the object, never on the heap: tween callbacks and setters
// live in pooled records, so storing one must not allocate. Captures larger than
// CAPACITY bytes fail to compile; capture a pointer to the state instead.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t CAPACITY = 48>
class InlineFunction;

template <class R, class... Args, std::size_t CAPACITY>
class InlineFunction<R(Args...), CAPACITY> {
public:
    InlineFunction() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& f) {  // NOLINT: implicit on purpose, lambdas are passed directly
        Emplace(std::forward<F>(f));
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _invoke != nullptr; }

    R operator()(Args... args) const { return _invoke(_storage, std::forward<Args>(args)...); }

    void Reset() {
        if (_manage) _manage(_storage, nullptr);
        _invoke = nullptr;
        _manage = nullptr;
    }

private:
    template <class F>
    void Emplace(F&& f) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= CAPACITY, "capture too large for an inline callback");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "over-aligned capture");
        static_assert(std::is_nothrow_move_constructible_v<Stored>, "capture must move without throwing");
        ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(f));
        _invoke = [](const void* storage, Args... args) -> R {
            return (*const_cast<Stored*>(static_cast<const Stored*>(storage)))(std::forward<Args>(args)...);
        };
        if constexpr (!std::is_trivially_copyable_v<Stored> || !std::is_trivially_destructible_v<Stored>) {
            // Moves into `to` when given, destroys `from` always.
            _manage = [](void* from, void* to) {
                Stored* source = static_cast<Stored*>(from);
                if (to) ::new (to) Stored(std::move(*source));
                source->~Stored();
            };
        }
    }

    void MoveFrom(InlineFunction& other) {
        if (!other._invoke) return;
        if (other._manage) other._manage(other._storage, _storage);
        else std::memcpy(_storage, other._storage, CAPACITY);
        _invoke = other._invoke;
        _manage = other._manage;
        other._invoke = nullptr;
        other._manage = nullptr;
    }

    // The call pointer first: a call then reads one cache line more often than not.
    R (*_invoke)(const void*, Args...) = nullptr;
    void (*_manage)(void*, void*) = nullptr;
    alignas(std::max_align_t) unsigned char _storage[CAPACITY];
};

}  // namespace engine
