#pragma once
// The base of the box, sphere and capsule colliders. A collider gives its object a shape in the
// physics world: solid (bodies bounce off it) or a trigger (bodies pass through it and the
// objects are told when they start and stop overlapping). The object's tag and layer are its
// GameObject's. It follows its transform (position, rotation and scale) at every physics step,
// and ray casts always see its transform's current pose.
//
// A collider belongs to the nearest Rigidbody on its object or a parent (attachedRigidbody) and
// moves with it; without one it is static. Trigger events need a Rigidbody on at least one side.
#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderGeometry.h"

class Rigidbody;
struct RaycastHit;

class Collider : public Component {
    CS_ABSTRACT_COMPONENT(Collider, Component, isTrigger, center)
public:
    bool isTrigger = false;
    Vector3 center{0, 0, 0}; // the shape's centre in the object's local space (before scale)

    // The world-space box around the shape, at the transform's current pose.
    Bounds bounds() const { return Geometry().bounds(); }
    // The active, enabled Rigidbody nearest up the hierarchy, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // This collider alone, with the same rules as Physics::Raycast.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape at the transform's current pose, scale applied.
    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // The pose of the shape's centre and the transform's scale, for the shapes' Geometry().
    void PlaceGeometry(ColliderGeometry& g, Vector3& scale) const;
};
