#pragma once
// The simulation of the run (a documented engine singleton): the enabled colliders and bodies of
// active objects, stepped at the fixed step, with the trigger overlaps and their enter and exit
// events. Colliders and bodies join it when enabled and leave it when disabled or destroyed; once
// the last one has left (everything destroyed), the next one starts a fresh simulation, so that
// runs in one process repeat each other exactly.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/TriggerEvents.h"

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    ~PhysicsWorld();

    // One step of `seconds` (the fixed step): takes the poses of transforms and the bodies' fields,
    // simulates, writes the dynamic bodies' poses and velocities back to them, then delivers the
    // trigger exits and enters of the step (exits first, each pair in creation order).
    void Step(float seconds);

    // Enabled colliders of active objects in the order they were enabled; what ray casts test.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    // Number of trigger pairs that overlap now.
    size_t TriggerPairCount() const;

    Vector3 gravity() const { return _gravity; }
    void SetGravity(const Vector3& g) { _gravity = g; }
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // Forgets every collider and body and the settings (a new run). Colliders that are still
    // enabled join again at the next step; no events are sent.
    void Reset();

    // Called by colliders and bodies as they are enabled and disabled.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    TriggerEvents _triggers; // outside Impl: handlers may drop the simulation while it delivers
    Vector3 _gravity{0, -9.81f, 0};
    bool _queriesHitTriggers = true;
};
