#pragma once
// Position, rotation and scale of a GameObject, relative to its parent, and the parent-child tree.
// Positions are in world units (metres); angles at this interface are degrees.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

enum class Space { World, Self };

class Transform : public Component {
public:
    CS_COMPONENT(Transform, Component, localPosition, localRotation, localScale)
public:
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};

    Transform() = default;

    Transform* parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(static_cast<size_t>(i)); }
    Transform& root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    // A null parent makes this a root of its scene. Parenting under one's own descendant asserts.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = EulerToQuaternion(degrees); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vector3& delta, Space space = Space::Self);
    // Turns by Euler angles (degrees): in the object's own axes, or about the world axes.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

private:
    friend class GameObject;
    friend class World;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};
