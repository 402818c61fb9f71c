/*
 * Hides a callable's type behind two function pointers. The constructor builds the target in
 * _storage and sets _invoke to call it and _manage to move or destroy it. The two pointers are set
 * and cleared together, and null means empty.
 */
#pragma once
// A move-only callable that keeps its target inside itself: creating, moving and destroying one
// never touches the heap. A callable whose captures do not fit `Capacity` bytes is refused at
// compile time (capture a pointer to a larger state instead).
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature, std::size_t Capacity> class InlineFunction;

template <class R, class... Args, std::size_t Capacity> class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Excluding InlineFunction itself sends moves to the move constructor instead of wrapping one
    // wrapper in another.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>) InlineFunction(F&& f) {
        using Fn = std::remove_cvref_t<F>;
        static_assert(sizeof(Fn) <= Capacity,
                      "callable too large for inline storage: capture less, or a pointer");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "callable over-aligned for inline storage");
        // MoveFrom is noexcept, so a throwing move would end the program.
        static_assert(std::is_nothrow_move_constructible_v<Fn>, "callable must be nothrow-movable");
        ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(f));
        _invoke = [](void* s, Args... a) -> R {
            return std::invoke(*static_cast<Fn*>(s), std::forward<Args>(a)...);
        };
        // Ends the life of the target in src in either case; a null dst means destroy only.
        _manage = [](void* dst, void* src) noexcept {
            Fn* from = static_cast<Fn*>(src);
            if (dst) ::new (dst) Fn(std::move(*from));
            from->~Fn();
        };
    }

    InlineFunction(InlineFunction&& o) noexcept { MoveFrom(o); }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            // MoveFrom builds straight over _storage, so the old target must be gone first.
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _invoke != nullptr; }

    // Must not be called while empty, as _invoke is then null.
    R operator()(Args... a) { return _invoke(_storage, std::forward<Args>(a)...); }

    void Reset() {
        if (_manage) _manage(nullptr, _storage);
        _invoke = nullptr;
        _manage = nullptr;
    }

private:
    void MoveFrom(InlineFunction& o) noexcept {
        if (!o._invoke) return;
        // This also destroys o's target, so o's pointers are cleared below to keep its destructor
        // from destroying it again.
        o._manage(_storage, o._storage);
        _invoke = o._invoke;
        _manage = o._manage;
        o._invoke = nullptr;
        o._manage = nullptr;
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    R (*_invoke)(void*, Args...) = nullptr;
    void (*_manage)(void* dst, void* src) noexcept = nullptr;
};
