/*
 * Derives everything from the transform, the lens fields and the current screen size on each call,
 * with nothing cached, so results follow a change at once. World points go through the view and
 * projection matrices to viewport units, and the screen versions only scale by the pixel size. The
 * way back skips the matrices and uses the view's half-extents at a given depth, so both
 * directions must agree on field of view and aspect.
 */
#include "platform/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"

Camera* Camera::main() {
    Camera* first = nullptr;
    // A tagged camera may come after untagged ones, so the first enabled camera is only remembered
    // while the search goes on.
    for (Camera* c : World::Current().FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Ignore scale: a camera's view is its pose only.
    glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    glm::mat4 p = glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
    // The flip sits on the right so that it acts on camera-space points before the perspective
    // does.
    return p * glm::scale(glm::mat4(1), Vector3(1, 1, -1));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    glm::vec4 cam = worldToCameraMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = projectionMatrix() * cam;
    // w equals the depth in front of the camera, so it is 0 for points level with it; the tiny
    // value keeps the division finite. Behind the camera w is negative and x and y come out
    // mirrored, so check z before using them.
    float w = clip.w != 0 ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Half the view's height at depth 1. At 60 degrees it is about 0.577, so the top edge (y = 1)
    // at depth 10 lies 5.77 units above the centre.
    float halfH = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float halfW = halfH * aspect();
    Vector3 local((viewport.x * 2 - 1) * halfW * viewport.z, (viewport.y * 2 - 1) * halfH * viewport.z,
                  viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& pixels) const {
    return ViewportToWorldPoint({pixels.x / static_cast<float>(Screen::width()),
                                 pixels.y / static_cast<float>(Screen::height()), pixels.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Two points at the same viewport position, one unit of depth apart, give the direction. The
    // incoming z is not used.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& pixels) const {
    return ViewportPointToRay(
        {pixels.x / static_cast<float>(Screen::width()), pixels.y / static_cast<float>(Screen::height()), 0});
}
