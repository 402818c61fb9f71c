#pragma once
// A weak handle to a game object or component. It reads as null once its target is destroyed, so a
// destroyed object is never dereferenced. Copies of objects (Instantiate) remap the Refs that
// pointed inside the copied tree to the copies.
#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) : _life(o ? o->Life() : nullptr) {}
    Object* GetObject() const { return _life ? _life->target : nullptr; }
    void SetObject(const Object* o) { _life = o ? o->Life() : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }

private:
    std::shared_ptr<ObjectLife> _life;
};

// T may be incomplete where a Ref is declared (a field naming a class defined elsewhere).
template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* t) : RefBase(AsObject(t)) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(o.Get()) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a GameObject or a component type");
        return static_cast<T*>(GetObject());
    }
    T* operator->() const {
        T* t = Get();
        assert(t && "dereferencing a Ref whose target is missing or destroyed");
        return t;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return Get(); }
    Ref& operator=(const T* t) {
        SetObject(AsObject(t));
        return *this;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(const T* t) { return t; }
};
