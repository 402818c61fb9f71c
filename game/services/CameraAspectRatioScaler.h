#pragma once
// Moves a camera along its own axes to make up for a screen whose aspect ratio differs from the
// one its framing was made for. With r = reference aspect / screen aspect (width over height) and
// k = 1 - r, the camera sits at OriginPosition + k * (ZoomFactor.x * right + ZoomFactor.y * up +
// ZoomFactor.z * forward): k is 0 on a screen of the reference aspect, negative on a narrower one
// and positive on a wider one.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraAspectRatioScaler : public Component {
    CS_COMPONENT(CameraAspectRatioScaler, Component, ReferenceResolution, ZoomFactor, OriginPosition)
public:
    // Width and height in pixels of the authored screen; 0 in either switches the component off.
    Vector2 ReferenceResolution{1080, 1920};
    // World units per unit of k along the camera's right, up and forward axes.
    Vector3 ZoomFactor{0, 0, 0};
    // The camera's world position when it first became active.
    Vector3 OriginPosition{0, 0, 0};

    // k for a screen of `width` x `height` pixels.
    static float AspectOffset(Vector2 referenceResolution, int width, int height);

    void Start() override;
    void Update() override;
};
