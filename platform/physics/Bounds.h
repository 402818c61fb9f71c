#pragma once
// An axis-aligned box in world space, given by its centre and half size (world units).
#include <algorithm>

#include "platform/core/Math.h"

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0}; // half the size along each axis, never negative

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    bool Contains(const Vector3& p) const {
        Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 d = glm::abs(o.center - center), e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    void Encapsulate(const Bounds& o) {
        *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
    }
};
