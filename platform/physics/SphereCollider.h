#pragma once
// A sphere collider of `radius` in the object's local units; a non-uniform scale takes its largest
// axis, so the sphere stays round.
#include "platform/physics/Collider.h"

class SphereCollider final : public Collider {
    CS_COMPONENT(SphereCollider, Collider, radius)
public:
    float radius = 0.5f;

    ColliderGeometry Geometry() const override;
};
