#pragma once
// A collider's shape as the simulation and the queries see it: its kind, its world pose and its
// dimensions with the transform's scale applied (world units).
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 position{0, 0, 0};             // world position of the shape's centre
    Quaternion rotation{1, 0, 0, 0};       // world rotation of the shape
    Vector3 halfExtents{0.5f, 0.5f, 0.5f}; // box: half size along its own axes
    float radius = 0.5f;                   // sphere and capsule
    float halfSegment = 0;                 // capsule: half the distance between the centres of its caps
    int axis = 1;                          // capsule: its long axis in shape space, 0 = x, 1 = y, 2 = z

    Bounds bounds() const;
    // The first point where the ray enters the shape within maxDistance. A ray that starts inside
    // the shape does not hit it, so that a ray cast from inside an object sees what lies beyond.
    // The ray's direction must be a unit vector.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};
