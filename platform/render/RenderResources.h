#pragma once
// The meshes and materials a renderer shares among all its draws: the unit quad of sprites and
// shadows, and the default materials of draws that name none. One per Renderer; components reach
// it through the frame's RenderList.
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class RenderList;

struct RenderResources {
    RenderResources();
    std::shared_ptr<Mesh> quad;                     // 1 x 1 in the XY plane, facing -Z
    std::shared_ptr<Mesh> cube;                     // 1 x 1 x 1: mesh particles without a mesh of their own
    std::shared_ptr<Material> defaultMaterial;      // white, lit
    std::shared_ptr<Material> spriteMaterial;       // unlit, transparent
    std::shared_ptr<Material> textMaterial;         // unlit, transparent, coloured by the glyph atlas
    std::shared_ptr<Material> particleMaterial;     // soft round spots, transparent
    std::shared_ptr<Material> particleMeshMaterial; // lit, for mesh particles (confetti, coins)
    std::shared_ptr<Material> particleMeshFadeMaterial; // the same, transparent, for ones that fade

    static const RenderResources& Of(const RenderList& list);
};
