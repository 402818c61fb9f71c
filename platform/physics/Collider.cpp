/*
 * Registers a collider with the shared PhysicsWorld while it is enabled and answers queries about
 * it from its transform. Geometry() of the concrete shape is computed afresh for a ray cast, with
 * PlaceGeometry supplying the pose.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const {
    // The first Rigidbody met decides: if it is disabled the result is null, even when one further
    // up is enabled.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
            return rb->isActiveAndEnabled() ? rb : nullptr;
    return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    float len = glm::length(ray.direction);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(len > 0)) return false;
    Ray unit{ray.origin, ray.direction / len};
    float distance;
    Vector3 normal;
    if (!Geometry().Raycast(unit, maxDistance, distance, normal)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = unit.GetPoint(distance);
    hit.normal = normal;
    return true;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::PlaceGeometry(ColliderGeometry& g, Vector3& scale) const {
    const Transform& t = transform();
    g.position = t.TransformPoint(center);
    g.rotation = t.rotation();
    scale = glm::abs(t.lossyScale());
}
