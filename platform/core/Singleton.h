#pragma once
// The `Ins` accessor of a manager that exists once per scene or per run: when the cached instance
// is missing (never looked up, or destroyed with its scene) it finds the first active instance of
// the type and caches it. Some managers also set it to themselves at creation.
#include "platform/core/Ref.h"
#include "platform/core/World.h"

template <class T> class SceneSingleton {
public:
    static T* Get() {
        T* t = Cache().Get();
        if (!t) {
            t = World::Current().FindObjectOfType<T>();
            Cache() = t;
        }
        return t;
    }
    static void Set(T* t) { Cache() = t; }

private:
    static Ref<T>& Cache() {
        static Ref<T> cached;
        return cached;
    }
};
