/*
 * Builds the sphere's geometry: radius -0.5 with scale (1, 3, 2) gives 1.5, the sign being
 * dropped.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    Vector3 scale;
    PlaceGeometry(g, scale);
    g.kind = ColliderGeometry::Kind::Sphere;
    g.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    return g;
}
