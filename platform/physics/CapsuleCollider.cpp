/*
 * Splits the scaled height into a straight middle and two round caps.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    Vector3 scale;
    PlaceGeometry(g, scale);
    g.kind = ColliderGeometry::Kind::Capsule;
    int axis = std::clamp(static_cast<int>(direction), 0, 2);
    g.axis = axis;
    float radiusScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    g.radius = std::fabs(radius) * radiusScale;
    // With height 2, radius 0.5 and unit scale this gives 1 - 0.5 = 0.5.
    g.halfSegment = std::max(0.0f, std::fabs(height) * scale[axis] * 0.5f - g.radius);
    return g;
}
