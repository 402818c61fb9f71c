/*
 * Computes world boxes and ray entry points for the three collider shapes.
 * ColliderGeometry::Raycast picks a helper by kind, and each helper reports the distance t along a
 * unit direction, so t is in world units. The helpers reject rays that start inside a shape, and
 * the distance limit is applied once, after they return.
 */
#include "platform/physics/ColliderGeometry.h"

#include <cmath>

namespace {
Vector3 Axis(int i) {
    return i == 0 ? Vector3(1, 0, 0) : i == 1 ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
}

// Entry into a sphere; false when the ray starts inside it, misses, or enters behind the origin.
bool RaySphere(const Ray& ray, const Vector3& c, float r, float& t) {
    Vector3 m = ray.origin - c;
    float b = glm::dot(m, ray.direction);
    float cc = glm::dot(m, m) - r * r;
    // With the origin outside, b > 0 means the ray points away from the centre.
    if (cc <= 0 || b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    // The smaller root is the entry. From 5 units away, aimed at the centre of a sphere of radius
    // 1: b = -5, cc = 24, disc = 1, t = 4.
    t = -b - std::sqrt(disc);
    return true;
}

bool RayBox(const Ray& ray, const ColliderGeometry& g, float& t, Vector3& normal) {
    // In the box's own frame its faces lie on the axes. Rotation keeps lengths, so t found there
    // also holds in world space.
    Quaternion inv = glm::inverse(g.rotation);
    Vector3 o = inv * (ray.origin - g.position);
    Vector3 d = inv * ray.direction;
    const Vector3& h = g.halfExtents;
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return false;
    float tNear = -INFINITY, tFar = INFINITY;
    int nearAxis = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by d[i] would blow
        // up; it can only hit if it already runs between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
        }
        tFar = std::min(tFar, t2);
        // The ray has left one pair of faces before entering another, so it is never between all
        // three at once.
        if (tNear > tFar) return false;
    }
    if (tNear < 0) return false;
    t = tNear;
    Vector3 n(0);
    // The face entered looks against the ray: moving towards +x it is the -x face.
    n[nearAxis] = d[nearAxis] > 0 ? -1.0f : 1.0f;
    normal = g.rotation * n;
    return true;
}

// A capsule is the union of two spheres and the cylinder between them; from outside, the ray
// enters it where it first enters one of the three.
bool RayCapsule(const Ray& ray, const ColliderGeometry& g, float& t, Vector3& normal) {
    Vector3 axis = g.rotation * Axis(g.axis);
    Vector3 p0 = g.position - axis * g.halfSegment, p1 = g.position + axis * g.halfSegment;
    float r = g.radius;
    auto closestOnSegment = [&](const Vector3& p) {
        float s = g.halfSegment > 0 ? Mathf::Clamp(glm::dot(p - p0, axis), 0.0f, 2 * g.halfSegment) : 0.0f;
        return p0 + axis * s;
    };
    Vector3 toOrigin = ray.origin - closestOnSegment(ray.origin);
    if (glm::dot(toOrigin, toOrigin) <= r * r) return false;

    float best = INFINITY, ti;
    if (RaySphere(ray, p0, r, ti)) best = std::min(best, ti);
    if (RaySphere(ray, p1, r, ti)) best = std::min(best, ti);
    if (g.halfSegment > 0) {
        // The side of the cylinder: |(o + t d - p0) x axis| = r, within the segment.
        Vector3 oc = ray.origin - p0;
        Vector3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
        Vector3 oPerp = oc - axis * glm::dot(oc, axis);
        float a = glm::dot(dPerp, dPerp), b = glm::dot(dPerp, oPerp), c = glm::dot(oPerp, oPerp) - r * r;
        float disc = b * b - a * c;
        // A tiny a means the ray runs along the axis, and c <= 0 that it starts within the endless
        // cylinder; either way only a cap can be entered.
        if (a > 1e-12f && c > 0 && disc >= 0) {
            ti = (-b - std::sqrt(disc)) / a;
            float s = glm::dot(oc + ray.direction * ti, axis);
            if (ti >= 0 && s >= 0 && s <= 2 * g.halfSegment) best = std::min(best, ti);
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    Vector3 p = ray.GetPoint(t);
    Vector3 n = p - closestOnSegment(p);
    float len = glm::length(n);
    // The nearest segment point gives the normal for caps and side alike; a zero radius can leave
    // no length to divide by.
    normal = len > 0 ? n / len : -ray.direction;
    return true;
}
} // namespace

Bounds ColliderGeometry::bounds() const {
    switch (kind) {
    case Kind::Box: {
        glm::mat3 m = glm::mat3_cast(rotation);
        // The columns of m are the box's axes in world space. A cube of half size 0.5 turned 45
        // degrees about y reaches 0.707 * 0.5 * 2 = 0.707 along x and z.
        Vector3 e =
            glm::abs(m[0]) * halfExtents.x + glm::abs(m[1]) * halfExtents.y + glm::abs(m[2]) * halfExtents.z;
        return {position, e};
    }
    case Kind::Sphere:
        return {position, Vector3(radius)};
    case Kind::Capsule:
        return {position, glm::abs(rotation * Axis(axis)) * halfSegment + Vector3(radius)};
    }
    return {position, Vector3(0)};
}

bool ColliderGeometry::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    float t = 0;
    bool hit = false;
    switch (kind) {
    case Kind::Box:
        hit = RayBox(ray, *this, t, normal);
        break;
    case Kind::Sphere:
        hit = RaySphere(ray, position, radius, t);
        if (hit) normal = glm::normalize(ray.GetPoint(t) - position);
        break;
    case Kind::Capsule:
        hit = RayCapsule(ray, *this, t, normal);
        break;
    }
    // A hit beyond the limit leaves distance untouched, though normal may already be written.
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}
