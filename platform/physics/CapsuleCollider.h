#pragma once
// A capsule collider: a cylinder with half-sphere caps along one local axis. `height` is the whole
// length, caps included (a height below twice the radius makes it a sphere). The radius scales with
// the larger of the two other axes' scales, the height with the long axis' scale.
#include "platform/physics/Collider.h"

class CapsuleCollider final : public Collider {
    CS_COMPONENT(CapsuleCollider, Collider, radius, height, direction)
public:
    enum Direction { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Y;

    ColliderGeometry Geometry() const override;
};
