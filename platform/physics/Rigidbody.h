#pragma once
// A physics body: its object (and the colliders of its object and of children without a body of
// their own) moves under gravity, contacts and forces. A dynamic body drives its transform after
// every physics step; a kinematic body follows its transform and pushes dynamic bodies aside.
//
// The fields are read at each physics step, so they may be changed at any time. Moving the
// transform (or SetPosition) teleports the body; MovePosition/MoveRotation move it over the next
// step, so a kinematic body sweeps dynamic ones along.
#include <cstdint>

#include "platform/core/Component.h"

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode {
    Force,          // newtons, over the next step
    Acceleration,   // metres per second squared, over the next step, whatever the mass
    Impulse,        // newton-seconds, at once
    VelocityChange, // metres per second, at once, whatever the mass
};

class Rigidbody final : public Component {
    CS_COMPONENT(Rigidbody, Component, mass, useGravity, isKinematic, drag, angularDrag, constraints,
                 velocity, angularVelocity)
public:
    float mass = 1.0f; // kilograms, > 0
    bool useGravity = true;
    bool isKinematic = false;
    // Damping rates in 1/s: without contacts, speed decays as exp(-drag * seconds). The defaults let
    // small pieces settle and fall asleep instead of creeping along.
    float drag = 0.05f;
    float angularDrag = 0.3f;
    int constraints = FreezeNone;     // RigidbodyConstraints bits
    Vector3 velocity{0, 0, 0};        // metres per second, world space
    Vector3 angularVelocity{0, 0, 0}; // degrees per second about each world axis

    // The body's world pose (that of its transform, which the body keeps up to date).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body now, keeping its velocity.
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    // Moves the body to this pose over the next physics step. A kinematic body sweeps whatever is
    // in its way; a dynamic one is placed there at the start of the step.
    void MovePosition(const Vector3& world);
    void MoveRotation(const Quaternion& world);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // True while the simulation has put the body to rest; any push, move or change wakes it.
    bool IsSleeping() const { return _step.sleeping; }
    void WakeUp() { _step.wakeRequested = true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // What the world takes at the next step, and what it reports back. A copy of the body
    // (Instantiate) starts without any of it.
    struct StepState {
        bool hasMovePosition = false, hasMoveRotation = false;
        Vector3 movePosition{0, 0, 0};
        Quaternion moveRotation{1, 0, 0, 0};
        Vector3 force{0, 0, 0}; // newtons
        bool wakeRequested = false;
        bool sleeping = false;
        StepState() = default;
        StepState(const StepState&) {}
        StepState& operator=(const StepState&) { return *this; }
    };
    StepState _step;
};
