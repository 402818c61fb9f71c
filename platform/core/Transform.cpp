/*
 * Maintains a tree of transforms in which only the local position, rotation and scale are stored.
 * World values are worked out by walking up the parents on each call, and the world setters
 * convert into the parent's space before writing the local fields. A transform's _parent and that
 * parent's _children must agree, so reparenting changes both.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the upper bound counts only the other siblings: with three
    // children, 1 << 30 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as a child of itself, which lets the assertion in SetParent refuse
// self-parenting as well as cycles.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    assert(!(parent && parent->IsChildOf(*this)) &&
           "a transform cannot become a child of its own descendant");
    // The active state and world pose must be read while the old parent is still linked; after the
    // switch they would follow the new one.
    bool wasActive = gameObject().activeInHierarchy();
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    if (_parent) {
        auto& s = _parent->_children;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Undoes the new parent's scale on each axis: world scale 6 under a parent of 2 gives
        // local 3. A zero parent scale cannot be divided out, so that axis takes the world value
        // unchanged.
        Vector3 ps = _parent ? _parent->lossyScale() : Vector3(1);
        localScale = Vector3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                             ps.z != 0 ? scale.z / ps.z : scale.z);
    }
    // Moving under or out of an inactive parent changes activeInHierarchy without any SetActive
    // call, so the earlier state is handed over here.
    World::Current().OnActivationMaybeChanged(gameObject(), wasActive);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read right to left: a point is scaled, then rotated, then moved, and after that the parent's
    // matrix applies.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1), localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Needs a nonzero scale on each axis here and in all parents, since a flattened matrix has no
    // inverse.
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves world = parent * local for local; normalising keeps rounding errors from building up.
    localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    // A per-axis product that ignores rotation, so it is only approximate when a parent has uneven
    // scale and a child is rotated.
    return _parent ? _parent->lossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * glm::vec4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = EulerToQuaternion(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's axes.
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 d = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction to normalise, so the rotation
    // stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}
