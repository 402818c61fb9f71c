/*
 * Splits changes to a body into those made at once, on the transform or velocity, and those left
 * in _step for the world's next step. Enabling and disabling join and leave the world.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& world) {
    transform().SetPosition(world);
    // Drops a queued move, which would otherwise carry the body away from this pose at the next
    // step.
    _step.hasMovePosition = false;
}

void Rigidbody::SetRotation(const Quaternion& world) {
    transform().SetRotation(world);
    _step.hasMoveRotation = false;
}

void Rigidbody::MovePosition(const Vector3& world) {
    _step.hasMovePosition = true;
    _step.movePosition = world;
}

void Rigidbody::MoveRotation(const Quaternion& world) {
    _step.hasMoveRotation = true;
    _step.moveRotation = glm::normalize(world);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Kinematic bodies ignore forces, as they ignore gravity and contacts.
    if (isKinematic) return;
    // A mass of zero or less counts as 1, which keeps the impulse division finite.
    float m = mass > 0 ? mass : 1.0f;
    switch (mode) {
    case ForceMode::Force:
        _step.force += force;
        break;
    case ForceMode::Acceleration:
        // Stored as force: 3 m/s² on 2 kg adds 6 N.
        _step.force += force * m;
        break;
    case ForceMode::Impulse:
        velocity += force / m;
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
    _step.wakeRequested = true;
}

void Rigidbody::OnEnable() {
    _step.sleeping = false;
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}
