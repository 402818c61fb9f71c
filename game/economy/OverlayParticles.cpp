/*
 * Appends the particle system's quads to the UI's list; a system in another space adds nothing.
 */
#include "game/economy/OverlayParticles.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void OverlayParticles::Populate(std::vector<DrawQuad>& out, float groupAlpha) {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->space != ParticleSpace::Overlay) return;
    // Quads already in the list keep their alpha.
    const size_t first = out.size();
    system->BuildOverlayQuads(out);
    for (size_t i = first; i < out.size(); ++i)
        out[i].color.a *= groupAlpha;
}
