/*
 * Start records the camera's position, and Update places the camera afresh from that record, so
 * offsets do not add up over frames.
 */
#include "game/services/CameraAspectRatioScaler.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

// Reference 1080 x 1920 is 0.5625; a 1080 x 2160 screen is 0.5, so k = 1 - 1.125 = -0.125.
float CameraAspectRatioScaler::AspectOffset(Vector2 referenceResolution, int width, int height) {
    float reference = referenceResolution.x / referenceResolution.y;
    float screen = static_cast<float>(width) / static_cast<float>(height);
    return 1.0f - reference / screen;
}

void CameraAspectRatioScaler::Start() {
    OriginPosition = transform().position();
}

void CameraAspectRatioScaler::Update() {
    if (ReferenceResolution.x == 0 || ReferenceResolution.y == 0) return;
    float k = AspectOffset(ReferenceResolution, Screen::width(), Screen::height());
    Transform& t = transform();
    t.SetPosition(OriginPosition +
                  k * (ZoomFactor.x * t.right() + ZoomFactor.y * t.up() + ZoomFactor.z * t.forward()));
}
