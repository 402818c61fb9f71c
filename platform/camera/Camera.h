#pragma once
// The rendering camera: a perspective view from its object's transform, looking along the object's
// forward (+Z) with its up (+Y). Converts between screen pixels (origin bottom-left), viewport units
// (0..1) and world points; the renderer draws with its matrices.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Camera : public Component {
    CS_COMPONENT(Camera, Component, fieldOfView, nearClipPlane, farClipPlane, backgroundColor, depth)
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Hex(0x9AD0EC);
    float depth = 0; // cameras draw in increasing depth

    // The first active, enabled camera tagged "MainCamera", else the first active camera; or null.
    static Camera* main();

    float aspect() const;
    // View matrix: world to camera space, camera space with +Z forward (as the transform).
    glm::mat4 worldToCameraMatrix() const;
    // Projection into OpenGL clip space (it flips +Z forward to OpenGL's -Z forward).
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // A screen point in pixels (z ignored) to the ray from the near plane through it.
    Ray ScreenPointToRay(const Vector3& pixels) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // A world point to pixels (x, y) with z the distance in front of the camera in world units;
    // z is negative for points behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Viewport (x, y in 0..1) and z the distance in front of the camera, to a world point.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& pixels) const;
};
