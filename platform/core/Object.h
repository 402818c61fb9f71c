#pragma once
// The base of everything a scene holds: game objects and their components. Each object has an
// instance id, unique for the run, and a shared life token that weak references (Ref<T>) read.
#include <cstdint>
#include <memory>
#include <string>

class Object;

// Shared between an object and every Ref to it; `target` becomes null when the object is destroyed.
struct ObjectLife {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return _instanceId; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    // For copies made by Instantiate: a new identity, nothing copied.
    struct FreshIdentity {};
    explicit Object(FreshIdentity) : Object() {}

private:
    int64_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

// Destroys an object (a GameObject with its children, or one component) at the end of the frame.
void Destroy(Object* object);
