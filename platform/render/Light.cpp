/*
 * Packs the light's settings for a frame, with a unit direction from the object's forward axis and
 * shadow strength clamped to 0..1.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"

FrameLight Light::ToFrameLight() const {
    FrameLight f;
    f.direction = glm::normalize(transform().forward());
    f.color = color;
    f.intensity = intensity;
    f.ambient = ambientColor;
    f.shadowStrength = Mathf::Clamp01(shadowStrength);
    return f;
}
