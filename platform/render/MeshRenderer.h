#pragma once
// Draws a mesh with one material per slot: slot i draws sub-mesh i, and slots beyond the mesh's
// sub-meshes draw its last one again. Materials are shared (sharedMaterial) until a write through
// material(slot) gives this renderer its own copy of that slot; a copy of the renderer (Instantiate)
// shares the original's materials and owns none of them.
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

class MeshRenderer : public RenderComponent {
    CS_COMPONENT(MeshRenderer, RenderComponent, castShadows)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    std::shared_ptr<Mesh> mesh;
    // Puts a soft blob shadow on the ground plane under the bottom of this renderer's bounds.
    bool castShadows = false;

    int materialCount() const { return static_cast<int>(_materials.size()); }
    // The material in the slot as shared with other renderers; null for an empty slot.
    std::shared_ptr<Material> sharedMaterial(int slot = 0) const;
    // Puts a shared material into the slot (adding empty slots before it as needed).
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own material in the slot: copied from the shared one on first use (a white lit
    // material for an empty slot); changes to it touch no other renderer.
    Material& material(int slot = 0);

    // The colour of slot 0; white without a material. SetColor writes this renderer's own copy.
    Color GetColor() const;
    void SetColor(const Color& color) { SetColor(0, color); }
    void SetColor(int slot, const Color& color);

    // The mesh's bounds in world space (empty without a mesh).
    MeshBounds worldBounds() const;

    void Collect(RenderList& list) override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned; // the slot holds this renderer's own copy
};
