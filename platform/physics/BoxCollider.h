#pragma once
// A box collider: `size` in the object's local units, centred on `center`.
#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
    CS_COMPONENT(BoxCollider, Collider, size)
public:
    Vector3 size{1, 1, 1};

    ColliderGeometry Geometry() const override;
};
