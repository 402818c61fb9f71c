#pragma once
// The scene's directional light: it shines along its object's forward (+Z) axis. The first active,
// enabled light lights the frame; without one a soft light from above and behind the viewer is used.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct FrameLight;

class Light : public Component {
    CS_COMPONENT(Light, Component, color, intensity, ambientColor, shadowStrength)
public:
    Color color = Color::Hex(0xFFF4E6);
    float intensity = 1.0f;                    // 0 turns the direct light off
    Color ambientColor = Color::Hex(0xC4D4EA); // light from all around, brighter from above
    float shadowStrength = 0.35f;              // opacity of the blob shadows at their centre, 0..1

    FrameLight ToFrameLight() const;
};
