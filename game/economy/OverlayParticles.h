#pragma once
// Draws the overlay particles of the ParticleSystem on its own object in the UI's drawing order,
// so that a screen's confetti falls in front of the screen it belongs to and fades with its panel.
#include "platform/ui/Graphic.h"

class OverlayParticles : public Graphic {
    CS_COMPONENT(OverlayParticles, Graphic)
public:
    OverlayParticles() { raycastTarget = false; }
    void Populate(std::vector<DrawQuad>& out, float groupAlpha) override;
};
