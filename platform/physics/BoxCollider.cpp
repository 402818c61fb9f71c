/*
 * Scales the local size into world half extents, negative sizes counting as positive.
 */
#include "platform/physics/BoxCollider.h"

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    Vector3 scale;
    PlaceGeometry(g, scale);
    g.kind = ColliderGeometry::Kind::Box;
    g.halfExtents = glm::abs(size) * scale * 0.5f;
    return g;
}
